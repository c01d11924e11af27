// Building the jettison dialog.

#include <QCheckBox>
#include <QPushButton>

#include "cargo/Rauswerfen.h"
#include "platform/widgets/Geometry.h"
#include "shell/WindowFrames.h"
#include "texts/SarokinTexte.h"
#include "trade/buy/TradeControls.h"

namespace {

// Each good's row in window coordinates at the design width of 630: the group box's
// top, the slider's and arrows' top, the labels' top, then the left edges of what
// stands inside. Arms's value text is wider and held to the left only, so it keeps
// its width when the dialog narrows.
struct RowPlace {
    int groupTop;
    int sliderTop;
    int labelTop;
    int slider;
    int arrows;
    int left;
    int right;
    int centre;
    int centreWidth;
};
constexpr RowPlace kRows[4] = {
    {20, 42, 62, 53, 28, 53, 546, 148, 350},
    {97, 119, 139, 53, 28, 45, 538, 138, 350},
    {174, 194, 214, 58, 27, 45, 538, 139, 359},
    {251, 271, 291, 56, 27, 44, 539, 137, 352},
};

sell::RowDesign rowDesign(int64_t good) {
    using namespace trade;
    const RowPlace& p = kRows[good];
    return {.group = {20, p.groupTop, 590, 65},
            .slider = {p.slider, p.sliderTop, 537, 23},
            .arrows = {p.arrows, p.sliderTop, 13, 23},
            .left = {p.left, p.labelTop, 24, 20},
            .centre = {p.centre, p.labelTop, p.centreWidth, 20},
            .right = {p.right, p.labelTop, 55, 20},
            .leftFontSize = platform::kSmallSystemFontSize,
            .labelFontSize = platform::kSmallSystemFontSize,
            .labelsFirst = false,
            .centreAnchors = good == 2 ? Left | Top : Left | Top | Right,
            .blankCentre = true};
}

}  // namespace

// Designed at its widest; the opening narrows it for the smaller window sizes.
Rauswerfen::Rauswerfen(QWidget* parent)
    : trade::TradeSheet({630, 430},
                        {SarokinTexte::ThrowCargoOverboardTitel(), "VerkaufButtons",
                         SarokinTexte::ThrowCargoAllText(), ""},
                        parent) {
    // A movable dialog without close, minimise or zoom button: only OK and Cancel end it.
    shell::frameWindow(this, "Rauswerfen");
    CreateControls();
}

void Rauswerfen::CreateControls() {
    using namespace trade;
    bindRowEvents([this](int64_t i) { KaufSlider_ValueChanged(i); },
                  [this](int64_t i) { UpDownArrows1_Down(i); },
                  [this](int64_t i) { UpDownArrows1_Up(i); });
    addButtons({541, 390, 69, 20}, {431, 390, 98, 20});
    for (int64_t good = 0; good < 4; ++good) createRow(good);
    addCheckBox({20, 328, 597, 28}, Left | Top);
    canvas_ = addCanvas({20, 378, 32, 32});

    // Labels and arrows take no focus; the rows' sliders follow the buttons.
    setTabOrder(&VerkaufButtons(0), &VerkaufButtons(1));
    setTabOrder(chainSliderFocus(&VerkaufButtons(1)), &CheckBox1());
}

void Rauswerfen::createRow(int64_t good) {
    auto& r = rows_[static_cast<std::size_t>(good)];
    r = std::make_unique<sell::SaleRow>(*this, anchors(), rowDesign(good), trade::goodName(good),
                                        good);
    groups_.add(good, &r->group());
    sliders_.add(good, &r->slider());
    centreTexts_.add(good, &r->centre());
    leftLabels_.add(good, &r->left());
    rightLabels_.add(good, &r->right());
    arrows_.add(good, &r->arrows());
}
