#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The one reader for typed and stored numbers: the leading number of a text
// (blanks, sign, digits, fraction, exponent), 0 when there is none, truncated
// toward zero and saturated to the 64-bit range. "inf" and "nan" are no numbers.
int64_t leadingNumber(std::string_view text);

// The text form of a Double: the shortest form that reads back to the same value
// (0.4721 gives "0.4721", 1e-05 gives "1e-05"). Random digits are cut from it.
std::string doubleText(double value);

// A whole number as plain decimal digits, no grouping.
inline std::string intText(int64_t value) { return std::to_string(value); }

}  // namespace platform
