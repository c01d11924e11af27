/*
 * Keeps a slider's amount and its label in step. Every change path ends in showAmount, which
 * writes the value as decimal digits, and the arrows move the value by one between 1 and the
 * slider's maximum.
 */
#include "moneylender/SliderAmount.h"

#include <QLabel>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/PageStep.h"

namespace moneylender {

void setDesignValues(platform::AmountSlider& slider) {
    slider.setRange(1, 100);
    slider.setValue(1);
    slider.setLineStep(1);
    slider.setPageStep(20);
}

void showAmount(const platform::AmountSlider& slider, QLabel& label) {
    label.setText(QString::number(slider.value()));
}

void stepDown(platform::AmountSlider& slider, QLabel& label) {
    // The bound is the amount 1, not the slider's minimum.
    if (slider.value() > 1) slider.setValue(slider.value() - 1);
    showAmount(slider, label);
}

void stepUp(platform::AmountSlider& slider, QLabel& label) {
    // At the maximum the value stays: 100 of 100 remains 100, and the label is rewritten as 100.
    if (slider.value() < slider.maximum()) slider.setValue(slider.value() + 1);
    showAmount(slider, label);
}

void setPagestep(platform::AmountSlider& slider) {
    // Replaces the design page step of 20 with the one derived from the slider's current maximum.
    slider.setPageStep(platform::pageStepFor(slider.maximum()));
}

}  // namespace moneylender
