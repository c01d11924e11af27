/*
 * Sets the purchase sheets' slider texts: amountText fills the game's template, and setPagestep
 * refreshes a slider's centre label and its page step.
 */
#include "trade/buy/BuyControls.h"

#include <QLabel>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/PageStep.h"
#include "texts/GeldTexte.h"

namespace buy {

std::string amountText(int64_t amount) {
    return texts::fillPlaceholder(GeldTexte::KaufTextMitte(), "#Value", amount);
}

void showNumber(QLabel* label, int64_t number) {
    label->setText(QString::number(number));
}

void setPagestep(platform::AmountSlider& slider, QLabel& centreText) {
    centreText.setText(QString::fromStdString(amountText(slider.value())));
    // The step follows the maximum, so this must run again whenever the maximum changes.
    slider.setPageStep(platform::pageStepFor(slider.maximum()));
}

}  // namespace buy
