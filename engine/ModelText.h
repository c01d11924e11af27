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
    // Plain decimal digits, written in place.
    ModelText& operator<<(int64_t value) {
        if (value < 0 || value > 99999999 || spilled_ || kRoom - size_ < 8) return number(value);
        auto rest = static_cast<uint32_t>(value);
        std::size_t digits = 1;
        for (uint32_t bound = 10; digits < 8 && rest >= bound; bound *= 10) ++digits;
        size_ += digits;
        char* last = chars_ + size_;
        do {
            *--last = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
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

// Writes `text` into `shown` where it differs.
void writeModelText(std::string& shown, std::string_view text);
