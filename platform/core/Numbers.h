#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The one reader for typed and stored numbers: the leading number of a text
// (blanks, sign, digits, fraction, exponent), 0 when there is none, truncated
// toward zero and saturated to the 64-bit range. "inf" and "nan" are no numbers.
int64_t leadingNumber(std::string_view text);

// The same reading with the number before truncation too, for rules that compare
// the typed number itself ("-0.5" is below 0 but truncates to 0). `value` is 0 when
// there is no number and infinite beyond a Double's range; `whole` is what
// leadingNumber() answers.
struct LeadingNumber {
    double value = 0;
    int64_t whole = 0;
};
LeadingNumber readLeadingNumber(std::string_view text);
// The number of a line of the game's files: leading blanks skipped, an optional minus,
// digits and an optional fraction, cut toward zero; no plus, no exponent; 0 when the
// text does not start with a number; saturated to the 64-bit range.
int64_t numberOfText(std::string_view text);

// The text form of a Double: the shortest form that reads back to the same value
// (0.4721 gives "0.4721", 1e-05 gives "1e-05"). Random digits are cut from it.
std::string doubleText(double value);

// A whole number as plain decimal digits, no grouping.
inline std::string intText(int64_t value) {
    return std::to_string(value);
}

}  // namespace platform
