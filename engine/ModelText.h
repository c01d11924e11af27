#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
            last[0] = kPairs[2 * pair];
            last[1] = kPairs[2 * pair + 1];
        }
        if (rest >= 10) {
            last[-2] = kPairs[2 * rest];
            last[-1] = kPairs[2 * rest + 1];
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

    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static constexpr std::size_t kRoom = 112;
    char chars_[kRoom];
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string spill_;  // a text longer than the room (a long translation)
};

// Writes `text` into `shown` where it differs.
inline void writeModelText(std::string& shown, std::string_view text) {
    if (shown != text) shown.assign(text);
}
