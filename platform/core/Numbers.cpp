/*
 * Reads the leading number of a text and writes Doubles and whole numbers as text.
 * readLeadingNumber scans blanks, sign, digits, fraction and exponent by hand. It reads a plain
 * whole number exactly with saturating arithmetic, and hands anything with a fraction or exponent
 * to std::from_chars, turning out-of-range results into a signed zero or an infinity.
 * leadingNumber keeps only the whole part, while numberOfText is a simpler scan that stops at the
 * first non-digit. ShortestForm is the shared std::to_chars buffer behind doubleText and
 * DoubleText::form.
 */
#include "platform/core/Numbers.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

#include "platform/core/Saturating.h"

namespace platform {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The shortest text that reads back to the same Double; no Double needs more than 24
// characters.
class ShortestForm {
  public:
    // std::to_chars with no format gives the shortest text that reads back to the same value; the
    // size is its end pointer minus the buffer start.
    explicit ShortestForm(double value)
        : size_(static_cast<std::size_t>(std::to_chars(chars_, chars_ + sizeof chars_, value).ptr -
                                         chars_)) {}
    std::string_view view() const { return {chars_, size_}; }

  private:
    char chars_[32];
    std::size_t size_;
};

}  // namespace

LeadingNumber readLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // start lies after the blanks but before the sign; the from_chars call below reads from here.
    const std::size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::size_t intEnd = i;
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) ++j;
        // A point is taken only when digits stand on at least one side of it. "5." and ".5" count,
        // but a lone "." does not, and then i stays before it.
        if (j > i + 1 || intEnd > digitsStart) {
            fraction = j > i + 1;
            i = j;
        }
    }
    // Texts such as "", "abc" or "-." end here with value 0 and whole 0.
    if (intEnd == digitsStart && !fraction) return {};  // no digits at all
    bool exponent = false;
    // An exponent needs at least one digit after its optional sign; in "3e+" the scan stops before
    // the 'e' and the number is just 3.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t expDigits = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        if (j > expDigits) {
            exponent = true;
            i = j;
        }
    }
    // Digits are added with the sign already applied, so "-9223372036854775808" reaches sat::kMin
    // exactly. For example, "-12x" gives -1, then -1*10-2 = -12.
    if (!fraction && !exponent) {
        // Whole numbers are read exactly, digit by digit, saturating.
        int64_t value = 0;
        for (std::size_t k = digitsStart; k < intEnd; ++k) {
            const int digit = text[k] - '0';
            value = sat::add(sat::mul(value, 10), negative ? -digit : digit);
        }
        return {static_cast<double>(value), value};
    }
    double d = 0;
    // std::from_chars accepts no leading '+', so it is stepped over; a '-' is kept. text[start]
    // exists because digits were found.
    const char* first = text.data() + start + (text[start] == '+' ? 1 : 0);
    // Only the range the scan accepted is handed over, so from_chars never reads past the number.
    const auto result = std::from_chars(first, text.data() + i, d);
    // On out of range, from_chars leaves d unchanged, so the result is chosen here. "1e-400" gives
    // 0 (or -0 with a '-'), while "1e400" gives infinity with whole at the bound.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a Double: the sign and the exponent decide.
        const bool tiny =
            exponent && text.substr(start, i - start).find("e-") != std::string_view::npos;
        if (tiny) return {negative ? -0.0 : 0.0, 0};
        const double huge = std::numeric_limits<double>::infinity();
        return negative ? LeadingNumber{-huge, sat::kMin} : LeadingNumber{huge, sat::kMax};
    }
    if (result.ec != std::errc()) return {};
    // fromDouble truncates toward zero, so "-0.5" keeps value -0.5 but gets whole 0.
    return {d, sat::fromDouble(d)};
}

int64_t leadingNumber(std::string_view text) {
    return readLeadingNumber(text).whole;
}

// No fraction or exponent is examined: the scan stops at the first non-digit. "-12.7" gives -12,
// "1e5" gives 1, and a text without digits gives 0.
int64_t numberOfText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (negative || text[i] == '+')) ++i;
    // The fraction is cut off, so only the whole digits count.
    int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        value = sat::add(sat::mul(value, 10), negative ? -digit : digit);
    }
    return value;
}

std::string doubleText(double value) {
    return std::string(ShortestForm(value).view());
}

// to_chars writes no terminator; the 20 chars hold the longest int64 text, and size_ comes from
// the end pointer.
IntText::IntText(int64_t value)
    : size_(static_cast<std::size_t>(std::to_chars(chars_, chars_ + sizeof chars_, value).ptr -
                                     chars_)) {}

// str() runs this only while a Double is pending; clearing pending_ keeps later reads from
// formatting again until the next double is assigned.
void DoubleText::form() const {
    text_.assign(ShortestForm(value_).view());  // into the buffer the text already has
    pending_ = false;
}

}  // namespace platform
