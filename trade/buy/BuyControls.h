#pragma once

#include <cstdint>
#include <string>

class QLabel;

namespace platform {
class AmountSlider;
}

// Small pieces both purchase sheets share.
namespace buy {

// "Attempt to buy #Value" with the amount in place of its first "#Value".
std::string amountText(int64_t amount);

// Shows a number as plain decimal digits.
void showNumber(QLabel* label, int64_t number);

// The slider's centre text from its value, and its page step from its maximum.
void setPagestep(platform::AmountSlider& slider, QLabel& centreText);

}  // namespace buy
