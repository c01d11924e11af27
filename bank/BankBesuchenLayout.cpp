// Building the combined bank sheet.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "bank/BankBesuchen.h"
#include "engine/App.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/WindowSlot.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"

namespace {

// Window coordinates at the design width of 650, also inside the group box. The two
// rows were drawn by hand: the withdrawal slider starts a point further right.
constexpr QSize kWindow{650, 322};
constexpr QRect kGroup{20, 20, 612, 247};
// Each pair is indexed by row: 0 deposit, 1 withdrawal.
constexpr std::array<QRect, 2> kRadios{{{40, 56, 584, 20}, {40, 172, 584, 20}}};
constexpr std::array<QRect, 2> kSliders{{{65, 96, 547, 23}, {66, 204, 544, 23}}};
constexpr std::array<QRect, 2> kTexts{{{65, 124, 545, 20}, {65, 232, 546, 20}}};
constexpr std::array<QRect, 2> kArrows{{{40, 96, 13, 23}, {40, 204, 13, 23}}};
constexpr QRect kSeparator{40, 156, 572, 4};
// 561 + 69 = 630, which leaves OK 20 points from the right edge of the 650 design width.
constexpr QRect kOk{561, 284, 69, 20};
// Cancel ends at 452 + 98 = 550, 11 points left of OK.
constexpr QRect kCancel{452, 284, 98, 20};
constexpr QRect kCanvas{20, 272, 32, 32};
// Widths for window-size classes 0, 1 and 2; any other class keeps the design width.
constexpr std::array<int, 3> kWidths{400, 600, 650};

// at() throws std::out_of_range for an index other than 0 or 1 instead of reading past the array.
QRect at(const std::array<QRect, 2>& rects, int64_t index) {
    return rects.at(static_cast<std::size_t>(index));
}

// The slot is a function-local static built on first use, so instance() and find() share the same
// slot.
platform::WindowSlot<BankBesuchen>& slot() {
    static platform::WindowSlot<BankBesuchen> theSlot;
    return theSlot;
}

}  // namespace

BankBesuchen& BankBesuchen::instance() {
    return slot().get();
}

BankBesuchen* BankBesuchen::find() {
    return slot().find();
}

// The controls must exist before Event_Open, which enables them and reads the rows bound to them.
BankBesuchen::BankBesuchen() : bank::BankSheet(kWindow, "BankBesuchen") {
    CreateControls();
    Event_Open();
}

void BankBesuchen::CreateControls() {
    using namespace trade;
    // The handlers are registered before any control is added, and each receives the index of the
    // control that fired.
    radios_.onEachChoice([this](int64_t i) { BankRadio_Action(i); });
    sliders_.onEach(&platform::AmountSlider::moved,
                    [this](int64_t i) { BankSlider_ValueChanged(i); });
    arrows_.onEach(&platform::UpDownArrows::down, [this](int64_t i) { BankArrows_Down(i); });
    arrows_.onEach(&platform::UpDownArrows::up, [this](int64_t i) { BankArrows_Up(i); });

    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("GroupBox1"));
    platform::setCaption(group_, CommandswindowBefehle::Befehl3());
    group_->setFont(platform::systemFont());
    anchors().add(group_, kGroup, Left | Right | Top);

    addRadio(0);
    addRadio(1);
    addSlider(0);
    addText(0);
    addSlider(1);
    // The separator is a child of the group box, like the row controls, so kSeparator is placed by
    // the same anchor layout.
    separator_ = new QFrame(group_);
    separator_->setObjectName(QStringLiteral("Separator1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    anchors().add(separator_, kSeparator, Left | Right | Top);
    addArrows(0);
    addArrows(1);
    addText(1);

    addButtons(kOk, kCancel);
    addCanvas(kCanvas);

    for (int64_t i = 0; i < 2; ++i) {
        // The row index is cast to the enum, so row 0 is Deposit and row 1 Withdraw, matching the
        // enum's values. The rows are built only after every control they bind has been added.
        const auto direction = static_cast<bank::Direction>(i);
        rows_(i) =
            std::make_unique<bank::AmountRow>(direction, BankSlider(i), BankArrows(i), BankText(i));
    }

    // Tab runs radio 0, radio 1, slider 0, slider 1, then OK (index 1) before Cancel (index 0).
    // The arrows and texts are not linked into this chain.
    setTabOrder(&BankRadio(0), &BankRadio(1));
    setTabOrder(&BankRadio(1), &BankSlider(0));
    setTabOrder(&BankSlider(0), &BankSlider(1));
    setTabOrder(&BankSlider(1), &BankButtons(1));
    setTabOrder(&BankButtons(1), &BankButtons(0));
}

void BankBesuchen::addRadio(int64_t index) {
    auto* radio = new QRadioButton(group_);
    platform::setCaption(
        radio, index == 0 ? GeldTexte::BankBesuchenDeposit() : GeldTexte::BankBesuchenWithdraw());
    radio->setFont(platform::systemFont());
    anchors().add(radio, at(kRadios, index), trade::Left | trade::Right | trade::Top);
    radios_.add(index, radio);
}

void BankBesuchen::addSlider(int64_t index) {
    // The controls are children of group_, not of the sheet, so they sit inside the group box.
    auto* slider = bank::makeAmountSlider(group_, {});
    anchors().add(slider, at(kSliders, index), trade::Left | trade::Right | trade::Top);
    sliders_.add(index, slider);
}

void BankBesuchen::addText(int64_t index) {
    auto* text = bank::makeAmountText(group_, {});
    anchors().add(text, at(kTexts, index), trade::Left | trade::Right | trade::Top);
    texts_.add(index, text);
}

void BankBesuchen::addArrows(int64_t index) {
    auto* arrows = bank::makeArrows(group_, {});
    // The arrows keep their width because they are anchored left and top only, while the radios,
    // sliders and texts also stretch to the right.
    anchors().add(arrows, at(kArrows, index), trade::Left | trade::Top);
    arrows_.add(index, arrows);
}

void BankBesuchen::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    // Class 0 gives 400, class 1 gives 600, and class 2 gives the design width of 650; any other
    // class keeps the current width.
    if (size >= 0 && size <= 2) setWidth(kWidths.at(static_cast<std::size_t>(size)));
}
