#include "files/TextLines.h"

namespace files {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length in bytes of the character that starts at `at`.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    }
    if (lead >= 0xF5) length = 1;
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

// Byte offset of the 1-based character `number` (the end when the text is shorter).
std::size_t offsetOf(std::string_view text, std::size_t number) {
    std::size_t at = 0;
    for (std::size_t n = 1; n < number && at < text.size(); ++n) at += characterLength(text, at);
    return at;
}

}  // namespace

std::string_view characters(std::string_view line, std::size_t first, std::size_t count) {
    if (first < 1) return {};
    const std::size_t begin = offsetOf(line, first);
    std::size_t end = begin;
    for (std::size_t n = 0; n < count && end < line.size(); ++n) end += characterLength(line, end);
    return line.substr(begin, end - begin);
}

std::string_view withoutFirstAndLastCharacter(std::string_view line) {
    if (line.empty()) return {};
    const std::size_t begin = characterLength(line, 0);
    // The last character starts at most three continuation bytes before the end; a
    // sequence that does not read forward to exactly the end is no character, and
    // its last byte stands alone.
    std::size_t start = line.size() - 1;
    while (start > 0 && line.size() - start < 4 &&
           isContinuation(static_cast<unsigned char>(line[start])))
        --start;
    std::size_t last = line.size() - 1;
    if (start + characterLength(line, start) == line.size()) last = start;
    if (last <= begin) return {};
    return line.substr(begin, last - begin);
}

}  // namespace files
