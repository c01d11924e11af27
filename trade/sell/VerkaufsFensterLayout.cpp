// Building the all-goods sale sheet.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/Warentexte.h"
#include "trade/buy/TradeControls.h"
#include "trade/sell/VerkaufsFenster.h"

namespace {

// The rows stand 94 points apart. The first was drawn a little narrower than the
// others, with its "0" in the larger font, and the right labels never lined up.
struct RowShape {
    // The remaining fields give the slider and value text widths, the right label's x position and
    // width, and the "0" label's font size.
    int groupWidth;
    int sliderWidth;
    int centreWidth;
    int rightLeft;
    int rightWidth;
    int leftFontSize;
};
// Rows are in good order, 0 to 3. Only the first differs in width and font, and the right labels'
// positions vary from row to row.
constexpr RowShape kRows[4] = {
    {593, 532, 344, 548, 52, platform::kSystemFontSize},
    {597, 538, 350, 554, 51, platform::kSmallSystemFontSize},
    {597, 538, 350, 550, 56, platform::kSmallSystemFontSize},
    {597, 538, 350, 550, 55, platform::kSmallSystemFontSize},
};

// good must be 0 to 3, the size of kRows. The tops run 116, 210, 304 and 398. For example, good 2
// gives the box {20, 304, 597, 82}, the slider at y 337 and the labels at y 360, with the right
// label at {550, 360, 56, 20}.
sell::RowDesign rowDesign(int64_t good) {
    const RowShape& shape = kRows[good];
    const int top = 116 + 94 * static_cast<int>(good);
    return {.group = {20, top, shape.groupWidth, 82},
            .slider = {53, top + 33, shape.sliderWidth, 23},
            .arrows = {28, top + 33, 13, 23},
            .left = {53, top + 56, 24, 20},
            .centre = {147, top + 56, shape.centreWidth, 20},
            .right = {shape.rightLeft, top + 56, shape.rightWidth, 20},
            .leftFontSize = shape.leftFontSize,
            .labelFontSize = platform::kSmallSystemFontSize,
            .labelsFirst = good == 0};
}

platform::WindowSlot<VerkaufsFenster>& slot() {
    static platform::WindowSlot<VerkaufsFenster> theSlot;
    return theSlot;
}

}  // namespace

VerkaufsFenster& VerkaufsFenster::instance() {
    return slot().get();
}

VerkaufsFenster* VerkaufsFenster::find() {
    return slot().find();
}

// Designed at its widest; the opening narrows it for the smaller window sizes.
VerkaufsFenster::VerkaufsFenster() : sell::SaleSheet({630, 538}) {
    shell::frameWindow(this, "VerkaufsFenster");
    CreateControls();
}

void VerkaufsFenster::CreateControls() {
    using namespace trade;
    // The row and radio events are bound on the control arrays before any row or radio is added.
    bindRowEvents([this](int64_t i) { KaufSlider_ValueChanged(i); },
                  [this](int64_t i) { UpDownArrows1_Down(i); },
                  [this](int64_t i) { UpDownArrows1_Up(i); });
    radios_.onEach(&QRadioButton::clicked, [this](int64_t i) { SellRadio_Action(i); });

    addButtons({544, 498, 69, 20}, {434, 498, 98, 20});
    // Rows are built in good order, each with its good as index, so their controls get member
    // names.
    for (int64_t good = 0; good < 4; ++good) createRow(good);
    // The Bottom anchor keeps the check box at the sheet's lower edge as the sheet's height
    // changes.
    addCheckBox({20, 498, 402, 20}, Left | Right | Bottom);
    addRadio(0, {20, 52, 591, 20});
    addRadio(1, {20, 84, 591, 20});
    addTimer();
    addHeading({20, 20, 591, 20});

    // Labels and arrows take no focus; the rows' sliders follow the buttons.
    setTabOrder(&VerkaufButtons(0), &VerkaufButtons(1));
    setTabOrder(chainSliderFocus(&VerkaufButtons(1)), &CheckBox1());
    // The check box leads to the two sale-mode radios, last in the focus chain.
    setTabOrder(&CheckBox1(), &SellRadio(0));
    setTabOrder(&SellRadio(0), &SellRadio(1));
}

void VerkaufsFenster::createRow(int64_t good) {
    // rows_ owns the row; the GoodsRows arrays receive pointers to its controls, which serve
    // lookups such as KaufGruppe(good) and KaufSlider(good).
    rows_(good) = std::make_unique<sell::SaleRow>(*this, anchors(), rowDesign(good),
                                                  trade::goodName(good), good);
    sell::SaleRow& r = *rows_(good);
    groups_.add(good, &r.group());
    sliders_.add(good, &r.slider());
    centreTexts_.add(good, &r.centre());
    leftLabels_.add(good, &r.left());
    rightLabels_.add(good, &r.right());
    arrows_.add(good, &r.arrows());
}

void VerkaufsFenster::addRadio(int64_t index, const QRect& rect) {
    auto* radio = new QRadioButton(this);
    // Index 0 is the complete-cargo text and any other index the particular-amounts text, matching
    // SellAllCargo's modes 0 and 1.
    platform::setCaption(radio, index == 0 ? Warentexte::SellCompleteCargoText()
                                           : Warentexte::SellParticularCargoText());
    radio->setFont(platform::systemFont());
    anchors().add(radio, rect, trade::Left | trade::Top | trade::Right);
    radios_.add(index, radio);
}
