// The cargo transfer wizard's handlers: the pages, the direction, the good and the
// amount.

#include "cargo/TransferCargoWindow.h"

#include <algorithm>

#include "cargo/TransferRules.h"
#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/PageStep.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "trade/buy/TradeControls.h"

namespace {

// A function-local static, created on first use; instance() and find() both go through this one
// slot.
platform::WindowSlot<TransferCargoWindow>& slot() {
    static platform::WindowSlot<TransferCargoWindow> theSlot;
    return theSlot;
}

// Indices into TransferButtons, matching the index column of the layout table.
constexpr int64_t kCancel = 0;
constexpr int64_t kOK = 1;
constexpr int64_t kNext = 2;
constexpr int64_t kBack = 3;

// Reads App.ToDealWith each time it is called, so a good outside 0 to 3 throws
// OutOfBoundsException and is never used to read the stock arrays.
int64_t chosenGood() {
    return cargo::checkedGood(App::instance().ToDealWith);
}

}  // namespace

TransferCargoWindow& TransferCargoWindow::instance() {
    return slot().get();
}

TransferCargoWindow* TransferCargoWindow::find() {
    return slot().find();
}

// The order matters: direction 0 is set and handled first, then the good, and only then may
// openingDirections switch to direction 1. Each handler calls ZeigeAlles, which needs a valid
// ToDealWith.
void TransferCargoWindow::Event_Open() {
    App& app = App::instance();
    const int64_t good = chosenGood();
    SetWndwSize();
    frei = app.Zahlen(5);
    // frei is taken once here. RestFrei and Nochfrei start with nothing chosen and follow the
    // amount from then on.
    RestFrei = frei;
    Nochfrei = app.ShipFree;
    app.TransferDirection = 0;
    TransferRadio(0).setChecked(true);
    TransferRadio_Action(0);
    platform::setCaption(TransferGruppe_, trade::goodName(good));
    MerchandiseRadio(good).setChecked(true);
    MerchandiseRadio_Action(good);
    // A good held in one place only can go only the other way.
    const cargo::OpeningDirections directions = cargo::openingDirections(app, good);
    TransferRadio(0).setEnabled(directions.toShip);
    TransferRadio(1).setEnabled(directions.toWarehouse);
    // A good held in neither place ends with direction 0 and both direction options disabled.
    if (directions.direction != 0) {
        TransferRadio(1).setChecked(true);
        TransferRadio_Action(1);
    }
    ZeigeAlles();
    VersteckeNuller();
    DisplayPgPanelBtns();
}

// Changing the direction re-enables the goods for the new source and resets the amount to 0.
void TransferCargoWindow::TransferRadio_Action(int64_t index) {
    App::instance().TransferDirection = index;
    SetMerchandiseRadio();
    ZeigeAlles();
    VersteckeNuller();
}

void TransferCargoWindow::MerchandiseRadio_Action(int64_t index) {
    // checkedGood throws before ToDealWith changes, so an index out of range leaves the choice as
    // it was.
    App::instance().ToDealWith = cargo::checkedGood(index);
    platform::setCaption(TransferGruppe_, trade::goodName(index));
    ZeigeAlles();
    VersteckeNuller();
}

void TransferCargoWindow::SetMerchandiseRadio() {
    const App& app = App::instance();
    // The chosen option stays chosen even when it is disabled.
    for (int64_t good = 0; good < 4; ++good)
        MerchandiseRadio(good).setEnabled(cargo::sourceStock(app, app.TransferDirection, good) !=
                                          0);
}

// Full reset for a new direction or good. Towards the ship the limit is stored in Transfervalue,
// and later slider moves reuse it. Example: warehouse 30 and free hold 50 give a limit of 30.
void TransferCargoWindow::ZeigeAlles() {
    const App& app = App::instance();
    const int64_t direction = app.TransferDirection;
    const int64_t limit = cargo::transferLimit(app, direction, chosenGood(), frei);
    if (direction == 0) Transfervalue = limit;
    setLimit(limit);
    TransferText().setText(QString::fromStdString(cargo::amountText(0)));
    // Called after setLimit, so the amount returns to 0 inside the new range; the slider handler
    // runs only if the value moved.
    setAmount(0);
    SetPagestep();
}

// Runs on every move. Towards the warehouse the limit is computed again from frei; towards the
// ship it stays at Transfervalue.
void TransferCargoWindow::ZeigeAllesBeimVerschieben() {
    const App& app = App::instance();
    const int64_t direction = app.TransferDirection;
    setLimit(direction == 0 ? Transfervalue
                            : cargo::transferLimit(app, direction, chosenGood(), frei));
    TransferText().setText(QString::fromStdString(cargo::amountText(TransferSlider().value())));
    SetPagestep();
}

void TransferCargoWindow::setLimit(int64_t limit) {
    limit_ = limit;
    // Below 0 there is nothing to move: the slider offers 0 alone, the label tells.
    const int64_t before = TransferSlider().value();
    // A limit of -5 gives a range of 0 to 0, while the right label still shows -5.
    TransferSlider().setRange(0, std::max<int64_t>(limit, 0));
    RechteSpalte().setText(QString::number(limit));
    // Narrowing the range can pull the value down. The handler then runs by hand, and that second
    // round ends because the value no longer changes.
    if (TransferSlider().value() != before) TransferSlider_ValueChanged();
}

void TransferCargoWindow::setAmount(int64_t amount) {
    const int64_t before = TransferSlider().value();
    TransferSlider().setValue(amount);
    if (TransferSlider().value() != before) TransferSlider_ValueChanged();
}

void TransferCargoWindow::followAmount() {
    const App& app = App::instance();
    const int64_t amount = TransferSlider().value();
    TransferText().setText(QString::fromStdString(cargo::amountText(amount)));
    GesamtVerschieben = amount;
    // With frei 40 and an amount of 15, RestFrei is 25; both differences use sat::sub from the
    // saturating helpers.
    RestFrei = sat::sub(frei, amount);
    Nochfrei = sat::sub(app.ShipFree, amount);
}

void TransferCargoWindow::VersteckeNuller() {
    // The limit as computed: one below 0 leaves the controls enabled, though the
    // slider cannot leave 0.
    const bool any = limit_ != 0;
    TransferSlider().setEnabled(any);
    UpDownArrows1().setEnabled(any);
}

void TransferCargoWindow::SetPagestep() {
    TransferSlider().setPageStep(platform::pageStepFor(limit_));
}

// The limit is refreshed first, so the amount's text, RestFrei and Nochfrei and the enabling all
// see the current range.
void TransferCargoWindow::TransferSlider_ValueChanged() {
    ZeigeAllesBeimVerschieben();
    followAmount();
    VersteckeNuller();
}

void TransferCargoWindow::UpDownArrows1_Down() {
    arrowStep(-1);
}

void TransferCargoWindow::UpDownArrows1_Up() {
    // Into the warehouse, nothing at all once the amount fills the room left at opening.
    if (App::instance().TransferDirection != 0 && RestFrei <= 0) return;
    arrowStep(1);
}

// The limit is refreshed before the maximum is read. The step is one unit inside 0 to maximum, and
// followAmount runs even when no step was possible.
void TransferCargoWindow::arrowStep(int64_t step) {
    ZeigeAllesBeimVerschieben();
    const int64_t value = TransferSlider().value();
    if (step < 0 && value > 0) setAmount(value - 1);
    if (step > 0 && value < TransferSlider().maximum()) setAmount(value + 1);
    followAmount();
}

void TransferCargoWindow::TransferButtons_Action(int64_t index) {
    App& app = App::instance();
    switch (index) {
        case kCancel:
            close();
            break;
        case kOK: {
            const int64_t amount = TransferSlider().value();
            // An amount of 0 clears ToTransfer and skips TransferMethod, so OK then acts like
            // Cancel.
            if (amount > 0) {
                app.ToTransfer = amount;
                app.TransferMethod();
            } else {
                app.ToTransfer = 0;
            }
            close();
            break;
        }
        case kNext:
            // From page 0 with transcargo set, nextPage goes straight to 2; without it, to 1.
            PagePanel1().setCurrentIndex(
                static_cast<int>(cargo::nextPage(PagePanel1().currentIndex(), app.transcargo)));
            DisplayPgPanelBtns();
            // The keyboard goes on with the page (the slider on the amount page).
            platform::focusFirstControl(PagePanel1().currentWidget());
            break;
        case kBack:
            PagePanel1().setCurrentIndex(
                static_cast<int>(cargo::previousPage(PagePanel1().currentIndex(), app.transcargo)));
            DisplayPgPanelBtns();
            platform::focusFirstControl(PagePanel1().currentWidget());
            break;
        default:
            break;
    }
}

void TransferCargoWindow::DisplayPgPanelBtns() {
    const cargo::PageButtons buttons = cargo::buttonsFor(PagePanel1().currentIndex());
    // Cancel stays enabled on every page; the other three follow buttonsFor.
    TransferButtons(kCancel).setEnabled(true);
    TransferButtons(kOK).setEnabled(buttons.ok);
    TransferButtons(kNext).setEnabled(buttons.next);
    TransferButtons(kBack).setEnabled(buttons.back);
    // Return goes on to the next page, and on the last one confirms.
    setDefaultButton(&TransferButtons(buttons.returnPressesOk ? kOK : kNext));
}

void TransferCargoWindow::SetWndwSize() {
    // WndwSize 0 to 2 picks the width; any other value leaves the size alone. The height is always
    // kept.
    static constexpr int kWidths[] = {450, 600, 750};
    const int64_t size = App::instance().WndwSize;
    if (size < 0 || size > 2) return;
    setFixedSize(kWidths[size], height());
}

void TransferCargoWindow::Event_ScaleFactorChanged() {
    update();
}

void TransferCargoWindow::showEvent(QShowEvent* event) {
    platform::Sheet::showEvent(event);
    // opened_ makes Event_Open run on the first show only, not when the window is shown again.
    if (opened_) return;
    opened_ = true;
    platform::guarded([this] { Event_Open(); });
}
