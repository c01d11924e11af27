// Building the one-good purchase sheet.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/UpDownArrows.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/GeldTexte.h"
#include "trade/buy/BuyControls.h"
#include "trade/buy/KaufEinsFenster.h"
#include "trade/buy/TradeControls.h"

namespace {

// A function-local static, made on the first call; instance() and find() both go through this one
// slot.
platform::WindowSlot<KaufEinsFenster>& slot() {
    static platform::WindowSlot<KaufEinsFenster> theSlot;
    return theSlot;
}

}  // namespace

KaufEinsFenster& KaufEinsFenster::instance() {
    return slot().get();
}

KaufEinsFenster* KaufEinsFenster::find() {
    return slot().find();
}

// Designed at its widest; the opening narrows it for the smaller window sizes.
KaufEinsFenster::KaufEinsFenster() : buy::PurchaseSheet({630, 242}) {
    shell::frameWindow(this, "KaufEinsFenster");
    CreateControls();
}

void KaufEinsFenster::CreateControls() {
    using namespace trade;
    // OK sits at 543 and Cancel at 433, both anchored to the right and the bottom, so they follow
    // the right edge when the width class narrows the sheet.
    addButtons({543, 202, 69, 20}, {433, 202, 98, 20});
    addCheckBox({20, 153, 591, 20}, Left | Right);

    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("KaufGruppe"));
    // A placeholder; Event_Open sets the caption to the name of the good in App.ToDealWith.
    platform::setCaption(group_, goodName(0));  // the opening names the chosen good
    group_->setFont(platform::systemFont());
    anchors().add(group_, {20, 52, 598, 89}, Left | Right | Top);

    slider_ = new platform::AmountSlider(group_);
    slider_->setObjectName(QStringLiteral("KaufSlider"));
    // The range 0 to 100 and page step 20 only hold until the opening: showLimit sets the real
    // maximum and then calls SetPagestep.
    slider_->setRange(0, 100);
    slider_->setValue(0);
    slider_->setLineStep(1);
    slider_->setPageStep(20);
    anchors().add(slider_, {53, 85, 538, 23}, Left | Right | Top);
    // Only the slider's moved signal reaches the handler, which works out the cost and the room
    // left.
    platform::onEvent(slider_, &platform::AmountSlider::moved,
                      [this] { KaufSlider_ValueChanged(); });

    const QFont small = platform::smallSystemFont();
    centreText_ = centredLabel(group_, QString::fromStdString(GeldTexte::KaufTextMitte()), small);
    centreText_->setObjectName(QStringLiteral("KaufText"));
    anchors().add(centreText_, {142, 108, 350, 20}, Left | Right | Top);

    leftLabel_ = centredLabel(group_, QStringLiteral("0"), small);
    leftLabel_->setObjectName(QStringLiteral("LinkeSpalte"));
    anchors().add(leftLabel_, {50, 108, 24, 20}, Left | Top);

    // "0000" holds the place for the maximum, which showLimit writes here through showNumber.
    rightLabel_ = centredLabel(group_, QStringLiteral("0000"), small);
    rightLabel_->setObjectName(QStringLiteral("RechteSpalte"));
    anchors().add(rightLabel_, {556, 108, 51, 20}, Right | Top);

    arrows_ = new platform::UpDownArrows(group_);
    arrows_->setObjectName(QStringLiteral("UpDownArrows1"));
    anchors().add(arrows_, {28, 85, 13, 23}, Left | Top);
    // Both arrow directions lead to arrowStep, which keeps the value between 0 and the slider's
    // maximum.
    platform::onEvent(arrows_, &platform::UpDownArrows::down, [this] { UpDownArrows1_Down(); });
    platform::onEvent(arrows_, &platform::UpDownArrows::up, [this] { UpDownArrows1_Up(); });

    // The timer starts here, while the sheet is built, so ticks can come before the opening sets
    // the limits.
    addTimer();
    addHeading({20, 20, 592, 20});
    addCanvas({20, 190, 32, 32});

    // Keyboard focus goes from OK to Cancel, then to the slider, then to the check box; no step in
    // this chain goes to the arrows.
    setTabOrder(&KaufButtons(0), &KaufButtons(1));
    setTabOrder(&KaufButtons(1), slider_);
    setTabOrder(slider_, &CheckBox1());
}
