// Building the one-good sale sheet.

#include <QCheckBox>
#include <QPushButton>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/UpDownArrows.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "trade/buy/TradeControls.h"
#include "trade/sell/VerkaufEinsFenster.h"

namespace {

// Rects are in sheet coordinates at the 450-wide design size. labelsFirst false creates the slider
// first, and the centre label keeps the default Left, Top and Right anchors.
constexpr sell::RowDesign kRow = {.group = {20, 52, 419, 89},
                                  .slider = {55, 85, 358, 25},
                                  .arrows = {30, 85, 13, 23},
                                  .left = {52, 108, 24, 15},
                                  .centre = {149, 108, 170, 15},
                                  .right = {382, 108, 31, 15},
                                  .leftFontSize = 10,
                                  .labelFontSize = 10,
                                  .labelsFirst = false};

// A function-local static: one slot for the whole program, built on its first use.
platform::WindowSlot<VerkaufEinsFenster>& slot() {
    static platform::WindowSlot<VerkaufEinsFenster> theSlot;
    return theSlot;
}

}  // namespace

// instance() gives the open sheet or builds one; find() only looks, for callers that must not
// create it.
VerkaufEinsFenster& VerkaufEinsFenster::instance() {
    return slot().get();
}

VerkaufEinsFenster* VerkaufEinsFenster::find() {
    return slot().find();
}

// Designed at its narrowest; the opening widens it for the larger window sizes.
VerkaufEinsFenster::VerkaufEinsFenster() : sell::SaleSheet({450, 239}) {
    shell::frameWindow(this, "VerkaufEinsFenster");
    CreateControls();
}

void VerkaufEinsFenster::CreateControls() {
    using namespace trade;
    addButtons({363, 199, 69, 20}, {253, 199, 98, 20});
    // The opening names the chosen good.
    row_ = std::make_unique<sell::SaleRow>(*this, anchors(), kRow, goodName(0), -1);
    // The bindings come after the row is built, because KaufSlider() and UpDownArrows1()
    // dereference row_.
    platform::onEvent(&KaufSlider(), &platform::AmountSlider::moved,
                      [this] { KaufSlider_ValueChanged(); });
    platform::onEvent(&UpDownArrows1(), &platform::UpDownArrows::down,
                      [this] { UpDownArrows1_Down(); });
    platform::onEvent(&UpDownArrows1(), &platform::UpDownArrows::up,
                      [this] { UpDownArrows1_Up(); });
    // The check box stretches with the sheet's width through its Left and Right anchors.
    addCheckBox({20, 153, 410, 20}, Left | Right);
    addTimer();
    addHeading({20, 20, 412, 20});
    canvas_ = addCanvas({20, 187, 32, 32});

    // Focus runs from OK to Cancel, then to the slider and the check box; the arrows and labels
    // are left out. Every control must exist before this.
    setTabOrder(&VerkaufButtons(0), &VerkaufButtons(1));
    setTabOrder(&VerkaufButtons(1), &KaufSlider());
    setTabOrder(&KaufSlider(), &CheckBox1());
}
