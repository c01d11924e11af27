/*
 * Builds the frame the bank sheets share and ends their visits. The constructor captions and
 * frames the window and hooks scale changes. Subclasses then call addButtons and addCanvas to
 * place the common parts in the anchor layout. BankButtons_Action runs the subclass's
 * bookChosenAmount for OK, then closes the sheet and refreshes the main window. The design height
 * is kept so that width changes never touch the height, and every resize re-places each anchored
 * control.
 */
#include "bank/BankSheet.h"

#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Languages.h"

namespace bank {

BankSheet::BankSheet(QSize designSize, const char* name)
    : platform::Sheet(designSize), designHeight_(designSize.height()), layout_(designSize) {
    platform::setWindowCaption(this, CommandswindowBefehle::Befehl3());
    // A title and nothing to press in it: OK and Cancel are the only ways out.
    shell::frameWindow(this, name);
    // On a scale change both the sheet and its picture repaint.
    platform::onScaleChange(this, [this] {
        Event_ScaleFactorChanged();
        Canvas1_ScaleFactorChanged();
    });
}

void BankSheet::addButtons(const QRect& ok, const QRect& cancel) {
    using namespace trade;
    // The handler receives the button's index: 1 for OK, 0 for Cancel.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { BankButtons_Action(i); });
    // "OK" is the same in every language.
    auto* okButton = &buttons_.add(1, new QPushButton(QStringLiteral("OK"), this));
    okButton->setFont(platform::systemFont());
    layout_.add(okButton, ok, Right | Bottom);
    auto* cancelButton = &buttons_.add(0, new QPushButton(this));
    platform::setCaption(cancelButton, Languages::Cancelbutton());
    cancelButton->setFont(platform::systemFont());
    layout_.add(cancelButton, cancel, Right | Bottom);
    setDefaultButton(okButton);
    setCancelButton(cancelButton);
}

void BankSheet::addCanvas(const QRect& rect) {
    // Asked for at every paint, so the picture follows the appearance.
    auto* canvas = new shell::PictureCanvas(this);
    canvas->setSource([] { return Pictures::Quendal32(); });
    canvas->setObjectName(QStringLiteral("Canvas1"));
    layout_.add(canvas, rect, trade::Left | trade::Bottom);
    canvas_ = canvas;
}

void BankSheet::BankButtons_Action(int64_t index) {
    // OK books before close(), so the refresh that follows shows the booked figures.
    if (index == 1) bookChosenAmount();
    close();
    App::instance().aktualisieren();
}

void BankSheet::setWidth(std::optional<int> width) {
    // Without a width nothing changes, and any width set keeps the design height.
    if (width) setFixedSize(*width, designHeight_);
}

void BankSheet::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; then layout_ places every anchored control for the new size.
    platform::Sheet::resizeEvent(event);
    layout_.apply(size());
}

void BankSheet::Event_ScaleFactorChanged() {
    update();
}

void BankSheet::Canvas1_ScaleFactorChanged() {
    canvas_->update();
}

}  // namespace bank
