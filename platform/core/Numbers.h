#pragma once

#include <cstddef>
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
// The number of a line of the game's files: leading blanks skipped, an optional sign,
// digits and an optional fraction, cut toward zero; no exponent; 0 when the text does
// not start with a number; saturated to the 64-bit range.
int64_t numberOfText(std::string_view text);

// The text form of a Double: the shortest form that reads back to the same value
// (0.4721 gives "0.4721", 1e-05 gives "1e-05"). Random digits are cut from it.
std::string doubleText(double value);

// A whole number as plain decimal digits, no grouping.
inline std::string intText(int64_t value) {
    return std::to_string(value);
}

// intText on the stack, for texts formed without allocation.
class IntText {
  public:
    explicit IntText(int64_t value);
    std::string_view view() const { return {chars_, size_}; }
    operator std::string_view() const { return view(); }

  private:
    char chars_[20];  // "-9223372036854775808"
    std::size_t size_;
};

// A Double's text form (doubleText) that is formed only when something reads it. Random
// draws keep theirs in the game state, but it is rarely read.
class DoubleText {
  public:
    DoubleText() = default;
    DoubleText& operator=(double value) {
        value_ = value;
        pending_ = true;
        return *this;
    }
    DoubleText& operator=(std::string text) {
        text_ = std::move(text);
        pending_ = false;
        return *this;
    }
    const std::string& str() const {
        if (pending_) form();
        return text_;
    }
    operator const std::string&() const { return str(); }
    friend bool operator==(const DoubleText& a, std::string_view b) { return a.str() == b; }

  private:
    void form() const;

    double value_ = 0;
    mutable std::string text_;
    mutable bool pending_ = false;
};

}  // namespace platform
