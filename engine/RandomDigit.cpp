#include <cstdint>
#include <optional>

#include "engine/App.h"
#include "engine/Draws.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace {

// The digits cut out of a draw's text form, read as a number: an empty piece, or
// one that is no digit (an exponent's 'e' or '-'), reads as 0.
int64_t digitsAt(const std::string& text, std::size_t count) {
    if (text.size() <= 2) return 0;
    return platform::leadingNumber(std::string_view(text).substr(2, count));
}

// The same number without forming the text, where the text cannot say otherwise. From
// 0.01 on the text is "0." and the shortest decimals that read back to r; they lie within
// 2^-54 of r, so where r * 10^j (j up to count) is not within a hair of a whole number,
// they run past the count-th decimal and begin with the decimals of r itself.
std::optional<int64_t> leadingDecimals(double r, std::size_t count) {
    if (!(r >= 0.01 && r < 1) || count < 1 || count > 2) return std::nullopt;
    constexpr double kHair = 1e-9;
    double scaled = r;
    double whole = 0;
    for (std::size_t j = 1; j <= count; ++j) {
        scaled *= 10;
        whole = static_cast<double>(static_cast<int64_t>(scaled));  // floor: scaled is positive
        const double fraction = scaled - whole;
        if (fraction < kHair || fraction > 1 - kHair) return std::nullopt;
    }
    return static_cast<int64_t>(whole);
}

}  // namespace

void App::ZufallszahlErmitteln() {
    d = platform::random().next();
    n = randomDigitsOf(d, nLocStr, 1);
}

// Shared by the random digit, the storm's drift and the braves of the too-high debt.
int64_t randomDigitsOf(double r, platform::DoubleText& textForm, std::size_t count) {
    textForm = r;
    if (const std::optional<int64_t> digits = leadingDecimals(r, count)) return *digits;
    return digitsAt(textForm.str(), count);
}
