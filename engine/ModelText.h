#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// "00" to "99", for writing digits two at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The plain decimal digits of `value` (a '-' before a negative one), written so that they
// end just before `end`; returns where they begin. Up to 20 characters.
inline char* digitsBefore(char* end, int64_t value) {
    uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    while (rest >= 100) {
        const uint64_t pair = rest % 100;
        rest /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * pair, 2);
    }
    if (rest >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * rest, 2);
    } else {
        *--end = static_cast<char>('0' + rest);
    }
    if (value < 0) *--end = '-';
    return end;
}

// A text of the main window's model, formed on the stack and written into the model's
// string only where it differs: a figure that did not change costs a comparison, and one
// that did reuses the string's buffer. The refresh writes about twenty such texts.
class ModelText {
  public:
    ModelText& operator<<(std::string_view piece) {
        if (!spilled_ && piece.size() <= kRoom - size_) {
            piece.copy(chars_ + size_, piece.size());
            size_ += piece.size();
            return *this;
        }
        return spill(piece);
    }
    ModelText& operator<<(const std::string& piece) { return *this << std::string_view(piece); }
    ModelText& operator<<(const char* piece) { return *this << std::string_view(piece); }
    ModelText& operator<<(char c) {
        if (spilled_ || size_ == kRoom) return spill(std::string_view(&c, 1));
        chars_[size_++] = c;
        return *this;
    }
    // Plain decimal digits, written in place two at a time.
    ModelText& operator<<(int64_t value) {
        if (value < 0 || value > 99999999 || spilled_ || kRoom - size_ < 8) return number(value);
        auto rest = static_cast<uint32_t>(value);
        const std::size_t digits = rest < 10         ? 1
                                   : rest < 100      ? 2
                                   : rest < 1000     ? 3
                                   : rest < 10000    ? 4
                                   : rest < 100000   ? 5
                                   : rest < 1000000  ? 6
                                   : rest < 10000000 ? 7
                                                     : 8;
        size_ += digits;
        char* last = chars_ + size_;
        while (rest >= 100) {
            const uint32_t pair = rest % 100;
            rest /= 100;
            last -= 2;
            last[0] = kDigitPairs[2 * pair];
            last[1] = kDigitPairs[2 * pair + 1];
        }
        if (rest >= 10) {
            last[-2] = kDigitPairs[2 * rest];
            last[-1] = kDigitPairs[2 * rest + 1];
        } else {
            last[-1] = static_cast<char>('0' + rest);
        }
        return *this;
    }

    std::string_view view() const { return spilled_ ? spill_ : std::string_view(chars_, size_); }
    void writeTo(std::string& shown) const;

  private:
    ModelText& spill(std::string_view piece);
    ModelText& number(int64_t value);

    static constexpr std::size_t kRoom = 112;
    char chars_[kRoom];
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string spill_;  // a text longer than the room (a long translation)
};

// a == b for the model's short texts, two overlapping words at a time.
inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    const auto same = [&](auto word) {
        decltype(word) x = 0;
        decltype(word) y = 0;
        const std::size_t w = sizeof word;
        std::memcpy(&x, a.data(), w);
        std::memcpy(&y, b.data(), w);
        if (x != y) return false;
        std::memcpy(&x, a.data() + n - w, w);
        std::memcpy(&y, b.data() + n - w, w);
        return x == y;
    };
    if (n >= 8) return same(uint64_t{});
    if (n >= 4) return same(uint32_t{});
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Writes `text` into `shown` where it differs.
inline void writeModelText(std::string& shown, std::string_view text) {
    if (!sameText(shown, text)) shown.assign(text);
}
