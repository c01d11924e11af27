#pragma once

#include <cstdint>

class QLabel;

namespace platform {
class AmountSlider;
}

// The slider amount control of the moneylender's sheets: a slider over the amounts
// from 1 to its maximum, the up/down arrows beside it that step it by one, and the
// label under it that shows the amount as plain digits. The amount is the slider's
// value; the label only mirrors it. Shared by every sheet that borrows or repays by
// slider.
namespace moneylender {

// Range 1 to 100 at 1, line step 1, page step 20, following the thumb while dragged.
void setDesignValues(platform::AmountSlider& slider);

// The slider's value changed: the label shows it.
void showAmount(const platform::AmountSlider& slider, QLabel& label);

// The lower arrow: one less, never below 1. The label is rewritten either way.
void stepDown(platform::AmountSlider& slider, QLabel& label);

// The upper arrow: one more, never above the slider's maximum. The label is
// rewritten either way.
void stepUp(platform::AmountSlider& slider, QLabel& label);

// The page step for the slider's maximum (platform::pageStepFor).
void setPagestep(platform::AmountSlider& slider);

}  // namespace moneylender
