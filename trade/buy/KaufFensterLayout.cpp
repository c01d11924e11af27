// Building the all-goods purchase sheet.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/UpDownArrows.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/GeldTexte.h"
#include "trade/buy/BuyControls.h"
#include "trade/buy/KaufFenster.h"
#include "trade/buy/TradeControls.h"

namespace {

// The four goods rows. The second row's end labels stand a point above its centre
// text, and its centre text is a point smaller.
struct GoodRow {
    int groupTop;
    int centreTop;
    int endTop;
    int centreFontSize;
};
constexpr GoodRow kRows[4] = {
    {46, 91, 91, platform::kSmallSystemFontSize},
    {123, 168, 167, 10},
    {200, 245, 245, platform::kSmallSystemFontSize},
    {277, 322, 322, platform::kSmallSystemFontSize},
};

platform::WindowSlot<KaufFenster>& slot() {
    static platform::WindowSlot<KaufFenster> theSlot;
    return theSlot;
}

}  // namespace

KaufFenster& KaufFenster::instance() {
    return slot().get();
}

KaufFenster* KaufFenster::find() {
    return slot().find();
}

KaufFenster::KaufFenster() : buy::PurchaseSheet({450, 442}) {
    shell::frameWindow(this, "KaufFenster");
    CreateControls();
}

void KaufFenster::CreateControls() {
    using namespace trade;
    bindRowEvents([this](int64_t i) { KaufSlider_ValueChanged(i); },
                  [this](int64_t i) { UpDownArrows1_Down(i); },
                  [this](int64_t i) { UpDownArrows1_Up(i); });

    addButtons({363, 402, 69, 20}, {253, 402, 98, 20});
    for (int64_t good = 0; good < 4; ++good) createRow(good);
    // The second row's left label lies on the sheet itself, over its group box.
    auto* left1 =
        &leftLabels_.add(1, centredLabel(this, QStringLiteral("0"), platform::smallSystemFont()));
    anchors().add(left1, {50, 167, 24, 16}, Left | Top);
    addCheckBox({20, 358, 408, 20}, Left | Right | Bottom);
    addTimer();
    addHeading({20, 14, 412, 20});
    addCanvas({20, 390, 32, 32});

    // The arrows and the canvas never take the focus.
    setTabOrder(&KaufButtons(0), &KaufButtons(1));
    setTabOrder(chainSliderFocus(&KaufButtons(1)), &CheckBox1());
}

void KaufFenster::createRow(int64_t good) {
    using namespace trade;
    const GoodRow& row = kRows[good];
    auto* group = &groups_.add(good, new QGroupBox(this));
    platform::setCaption(group, goodName(good));
    group->setFont(platform::systemFont());
    anchors().add(group, {20, row.groupTop, 410, 65}, Left | Top | Right);

    auto* slider = &sliders_.add(good, new platform::AmountSlider(group));
    slider->setRange(0, 100);
    slider->setValue(0);
    slider->setLineStep(1);
    slider->setPageStep(20);
    anchors().add(slider, {52, row.groupTop + 22, 358, 23}, Left | Top | Right);

    auto* centre = &centreTexts_.add(
        good, centredLabel(group, QString::fromStdString(GeldTexte::KaufTextMitte()),
                           platform::systemFont(row.centreFontSize)));
    anchors().add(centre, {142, row.centreTop, 167, 15}, Left | Top | Right);

    if (good != 1) {
        // The first row's left label is in the system font, the others in the small one.
        const QFont font = good == 0 ? platform::systemFont(10) : platform::smallSystemFont();
        auto* left = &leftLabels_.add(good, centredLabel(group, QStringLiteral("0"), font));
        anchors().add(left, {50, row.endTop, 24, 15}, Left | Top);
    }
    auto* right = &rightLabels_.add(
        good, centredLabel(group, QStringLiteral("0000"), platform::smallSystemFont()));
    anchors().add(right, {379, row.endTop, 31, 15}, Top | Right);

    auto* arrows = &arrows_.add(good, new platform::UpDownArrows(group));
    anchors().add(arrows, {27, row.groupTop + 22, 13, 23}, Left | Top);
}
