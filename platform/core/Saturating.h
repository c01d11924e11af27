#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Money and counts are 64-bit. Every sum, product and conversion saturates at the
// bounds instead of wrapping: a debt left unpaid for decades must not turn into a
// fortune.
namespace sat {

inline constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

constexpr int64_t add(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
    return r;
}

constexpr int64_t sub(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? kMax : kMin;
    return r;
}

constexpr int64_t mul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? kMin : kMax;
    return r;
}

// Truncates toward zero; NaN gives 0, values beyond the range give the bound.
inline int64_t fromDouble(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is exactly representable; anything at or above it is out of range.
    if (d >= 9223372036854775808.0) return kMax;
    if (d <= -9223372036854775808.0) return kMin;
    return static_cast<int64_t>(d);
}

}  // namespace sat
