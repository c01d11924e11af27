/*
 * Builds one good's amount row inside a sale sheet and keeps its slider, arrows and labels in step
 * with the stock and the chosen amount. The constructor creates the group box, then its five
 * children in one of two orders, and registers each with the sheet's anchor layout so it follows
 * resizes. showStock sets the slider's range and which controls are enabled. writeValueText,
 * setPagestep and the three move methods then read the slider's value and maximum, so showStock
 * should run first for a new stock. The move methods write the amount into a variable the caller
 * owns.
 */
#include "trade/sell/SaleRow.h"

#include <QGroupBox>
#include <QLabel>
#include <array>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PageStep.h"
#include "platform/widgets/UpDownArrows.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"
#include "trade/buy/AnchorLayout.h"
#include "trade/buy/TradeControls.h"

namespace sell {

namespace {

// A negative index keeps the bare name; any other index asks platform::memberName for the
// control-array member name.
QString controlName(const char* name, int64_t index) {
    return index < 0 ? QString::fromLatin1(name) : platform::memberName(name, index);
}

}  // namespace

SaleRow::SaleRow(QWidget& sheet, trade::AnchorLayout& anchors, const RowDesign& design,
                 const std::string& caption, int64_t index) {
    using namespace trade;
    // The other controls are children of this box, so disabling the box locks them all.
    group_ = new QGroupBox(&sheet);
    group_->setObjectName(controlName("KaufGruppe", index));
    platform::setCaption(group_, caption);
    group_->setFont(platform::systemFont());
    // Left, Top and Right anchors: the box stretches with the sheet's width, but its height stays
    // fixed.
    anchors.add(group_, design.group, Left | Top | Right);

    const QFont labelFont = platform::systemFont(design.labelFontSize);
    // The lambdas capture by reference, so they share index, anchors, design and labelFont, and
    // each sets one member.
    const auto addSlider = [&] {
        slider_ = new platform::AmountSlider(group_);
        slider_->setObjectName(controlName("KaufSlider", index));
        // showStock later replaces the maximum. The minimum stays 0, which stepDown's lower bound
        // matches.
        slider_->setRange(0, 100);
        slider_->setValue(0);
        slider_->setLineStep(1);
        // setPagestep later replaces this with a step derived from the maximum.
        slider_->setPageStep(20);
        anchors.add(slider_, design.slider, Left | Top | Right);
    };
    const auto addCentre = [&] {
        // With blankCentre the label stays empty until writeValueText fills it; otherwise it
        // starts with the unfilled sale text.
        const QString text =
            design.blankCentre ? QString() : QString::fromStdString(GeldTexte::VerkaufTextMitte());
        centre_ = centredLabel(group_, text, labelFont);
        centre_->setObjectName(controlName("KaufText", index));
        anchors.add(centre_, design.centre, design.centreAnchors);
    };
    const auto addLeft = [&] {
        left_ =
            centredLabel(group_, QStringLiteral("0"), platform::systemFont(design.leftFontSize));
        left_->setObjectName(controlName("LinkeSpalte", index));
        anchors.add(left_, design.left, Left | Top);
    };
    const auto addRight = [&] {
        right_ = centredLabel(group_, QStringLiteral("0000"), labelFont);
        right_->setObjectName(controlName("RechteSpalte", index));
        anchors.add(right_, design.right, Top | Right);
    };
    const auto addArrows = [&] {
        arrows_ = new platform::UpDownArrows(group_);
        arrows_->setObjectName(controlName("UpDownArrows1", index));
        anchors.add(arrows_, design.arrows, Left | Top);
    };

    // Creation order sets the siblings' stacking order and their default focus order, so each
    // branch keeps its own order.
    if (design.labelsFirst) {
        addRight();
        addCentre();
        addLeft();
        addArrows();
        addSlider();
    } else {
        addSlider();
        addCentre();
        addLeft();
        addRight();
        addArrows();
    }
}

void SaleRow::showStock(int64_t stock) {
    // A stock of 0 or below disables the slider and gives it a maximum of 0. For example, stock 35
    // gives a maximum of 35 and the label "35", while stock -2 gives 0 and "0".
    const bool any = stock > 0;
    slider_->setEnabled(any);
    slider_->setMaximum(any ? stock : 0);
    // The label is read back from the slider, so it shows exactly the maximum the slider accepted.
    right_->setText(QString::number(slider_->maximum()));
    // The group box itself stays enabled here, so the caption keeps its look.
    setAmountControlsEnabled(any);
}

void SaleRow::setAmountControlsEnabled(bool enabled) {
    // These are all the row's controls except the slider, which showStock handles itself.
    const std::array<QWidget*, 4> controls{arrows_, centre_, left_, right_};
    for (QWidget* control : controls) control->setEnabled(enabled);
}

void SaleRow::writeValueText() {
    // For example, a slider value of 12 puts 12 in place of "#Value" in the sale text.
    centre_->setText(QString::fromStdString(
        texts::fillPlaceholder(GeldTexte::VerkaufTextMitte(), "#Value", slider_->value())));
}

void SaleRow::setPagestep() {
    writeValueText();
    // The text is written first, then platform::pageStepFor derives the step from the current
    // maximum.
    slider_->setPageStep(platform::pageStepFor(slider_->maximum()));
}

void SaleRow::takeSliderValue(int64_t& chosen) {
    chosen = slider_->value();
    writeValueText();
}

void SaleRow::stepUp(int64_t& chosen) {
    // At the maximum, chosen and the slider stay as they are; for example, value 7 with maximum 7
    // changes nothing, and only the text is rewritten.
    if (slider_->value() < slider_->maximum()) {
        chosen = slider_->value() + 1;
        slider_->setValue(chosen);
    }
    writeValueText();
}

void SaleRow::stepDown(int64_t& chosen) {
    // The floor of 0 matches the slider's minimum, so the amount never goes negative.
    if (slider_->value() > 0) {
        chosen = slider_->value() - 1;
        slider_->setValue(chosen);
    }
    writeValueText();
}

}  // namespace sell
