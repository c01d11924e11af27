// Building the deposit and the withdrawal sheet.

#include <QLabel>

#include "bank/BankAmountWindow.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/UpDownArrows.h"
#include "platform/widgets/WindowSlot.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"

namespace bank {

// The withdrawal sheet was drawn wider, with its slider and text a little lower; both
// take 450 in the two smaller classes and 500 in the largest.
const AmountWindowDesign& depositDesign() {
    // A function-local static built on first call and returned by reference, so a window can keep
    // a reference to it. Every right edge sits 20 inside the window: the OK button ends at 361 +
    // 69 = 430 and the slider at 45 + 385 = 430, in a window 450 wide.
    static const AmountWindowDesign design{
        .direction = Direction::Deposit,
        .window = {450, 190},
        .ok = {361, 152, 69, 20},
        .cancel = {252, 152, 98, 20},
        .slider = {45, 80, 385, 23},
        .arrows = {20, 80, 13, 23},
        .text = {45, 108, 385, 20},
        .question = {20, 52, 410, 20},
        .heading = {20, 20, 410, 20},
        .canvas = {20, 138, 32, 32},
        .widths = {450, 450, 500},
    };
    return design;
}

const AmountWindowDesign& withdrawalDesign() {
    // The right edges keep the same 20 margin in the wider window: 407 + 69 = 476 = 496 − 20.
    static const AmountWindowDesign design{
        .direction = Direction::Withdraw,
        .window = {496, 190},
        .ok = {407, 152, 69, 20},
        .cancel = {298, 152, 98, 20},
        .slider = {45, 84, 431, 23},
        .arrows = {20, 84, 13, 23},
        .text = {45, 119, 431, 20},
        .question = {20, 52, 456, 20},
        .heading = {20, 20, 456, 20},
        .canvas = {20, 138, 32, 32},
        .widths = {450, 450, 500},
    };
    return design;
}

namespace {

// A left-aligned caption label that takes no mouse or keyboard text interaction, in the system
// font at its standard size and bold on request.
QLabel* makeLeftLabel(QWidget* parent, const QString& name, const std::string& text, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    platform::setCaption(label, text);
    label->setFont(platform::systemFont(platform::kSystemFontSize, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

BankAmountWindow::BankAmountWindow(const AmountWindowDesign& design, const char* name)
    : BankSheet(design.window, name), design_(design) {
    // Controls are created before Event_Open, so the controls and row_ already exist when the
    // opening code runs.
    CreateControls();
    Event_Open();
}

void BankAmountWindow::CreateControls() {
    using namespace trade;
    const AmountWindowDesign& d = design_;
    addButtons(d.ok, d.cancel);

    slider_ = makeAmountSlider(this, QStringLiteral("BankSlider"));
    // Anchored left and right, so the slider stretches with the window's width. The arrows are
    // anchored left only and keep their size.
    anchors().add(slider_, d.slider, Left | Right);
    platform::onEvent(slider_, &platform::AmountSlider::moved,
                      [this] { BankSlider_ValueChanged(); });

    arrows_ = makeArrows(this, QStringLiteral("UpDownArrows1"));
    anchors().add(arrows_, d.arrows, Left);
    platform::onEvent(arrows_, &platform::UpDownArrows::down, [this] { UpDownArrows1_Down(); });
    platform::onEvent(arrows_, &platform::UpDownArrows::up, [this] { UpDownArrows1_Up(); });

    text_ = makeAmountText(this, QStringLiteral("BankText"));
    anchors().add(text_, d.text, Left | Right);

    // Only the question text depends on the direction; the heading is the same for both sheets.
    const std::string question = d.direction == Direction::Deposit
                                     ? GeldTexte::BankBesuchenDeposit()
                                     : GeldTexte::BankBesuchenWithdraw();
    question_ = makeLeftLabel(this, QStringLiteral("StaticText2"), question, false);
    anchors().add(question_, d.question, Left | Right);
    heading_ =
        makeLeftLabel(this, QStringLiteral("StaticText1"), CommandswindowBefehle::Befehl3(), true);
    anchors().add(heading_, d.heading, Left | Right | Top);

    addCanvas(d.canvas);
    // The row is built last, from references to the three controls made above, and those controls
    // are parented to this window.
    row_ = std::make_unique<AmountRow>(d.direction, *slider_, *arrows_, *text_);

    // Tab order runs from BankButtons(1) to BankButtons(0) and then to the slider.
    setTabOrder(&BankButtons(1), &BankButtons(0));
    setTabOrder(&BankButtons(0), slider_);
}

}  // namespace bank

namespace {

// Each window kind has its own function-local slot, created on first use. instance and find reach
// their window only through it.
platform::WindowSlot<BankDepositWndw>& depositSlot() {
    static platform::WindowSlot<BankDepositWndw> theSlot;
    return theSlot;
}

platform::WindowSlot<BankWithDrawWndw>& withdrawalSlot() {
    static platform::WindowSlot<BankWithDrawWndw> theSlot;
    return theSlot;
}

}  // namespace

BankDepositWndw::BankDepositWndw() : BankAmountWindow(bank::depositDesign(), "BankDepositWndw") {}

BankDepositWndw& BankDepositWndw::instance() {
    return depositSlot().get();
}

BankDepositWndw* BankDepositWndw::find() {
    return depositSlot().find();
}

BankWithDrawWndw::BankWithDrawWndw()
    : BankAmountWindow(bank::withdrawalDesign(), "BankWithDrawWndw") {}

BankWithDrawWndw& BankWithDrawWndw::instance() {
    return withdrawalSlot().get();
}

BankWithDrawWndw* BankWithDrawWndw::find() {
    return withdrawalSlot().find();
}
