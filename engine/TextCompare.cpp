#include "engine/TextCompare.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <optional>

namespace textcompare {

namespace {
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The character of well-formed UTF-8 that ends before `end`, which moves to its start;
// nothing where the bytes there are not well-formed.
std::optional<char32_t> characterBefore(std::string_view text, std::size_t& end) {
    std::size_t start = end - 1;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(start) < 0x80) {
        end = start;
        return byte(start);
    }
    std::size_t following = 0;
    while ((byte(start) & 0xC0) == 0x80) {
        if (following == 3 || start == 0) return std::nullopt;
        ++following;
        --start;
    }
    const unsigned char lead = byte(start);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    }
    if (length != following + 1) return std::nullopt;
    for (std::size_t i = start + 1; i < end; ++i) c = (c << 6) | (byte(i) & 0x3F);
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    end = start;
    return c;
}

char32_t asciiLower(char32_t c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

// The two characters are equal, letter case ignored, by Qt's rule for whole texts.
bool sameLetter(char32_t a, char32_t b) {
    if (a == b) return true;
    if (a < 0x80 && b < 0x80) return asciiLower(a) == asciiLower(b);
    const auto aUnits = QChar::fromUcs4(a);
    const auto bUnits = QChar::fromUcs4(b);
    return QStringView(aUnits).compare(QStringView(bUnits), Qt::CaseInsensitive) == 0;
}

// Character by character from the end, so only the tail's length of the text is read,
// and a plain byte is compared as a byte; Qt decides only for other letters.
[[gnu::noinline]] bool endsWithCharacters(const std::string& text, const std::string& tail) {
    std::size_t t = text.size();
    std::size_t u = tail.size();
    while (u > 0) {
        if (t == 0) return false;
        const std::optional<char32_t> a = characterBefore(text, t);
        const std::optional<char32_t> b = characterBefore(tail, u);
        if (!a || !b) return q(text).endsWith(q(tail), Qt::CaseInsensitive);  // not UTF-8
        if (!sameLetter(*a, *b)) return false;
    }
    return true;
}

}  // namespace

bool equal(const std::string& a, const std::string& b) {
    return q(a).compare(q(b), Qt::CaseInsensitive) == 0;
}

bool startsWith(const std::string& text, const std::string& head) {
    return q(text).startsWith(q(head), Qt::CaseInsensitive);
}

bool endsWith(const std::string& text, const std::string& tail) {
    // Plain bytes from the end, compared as endsWithCharacters compares them; at the
    // first other byte that loop decides from the start.
    std::size_t t = text.size();
    std::size_t u = tail.size();
    // Eight equal plain bytes at a time: a shared ending such as ", Quendal."
    constexpr uint64_t kHighBits = 0x8080808080808080U;
    while (t >= 8 && u >= 8) {
        uint64_t a = 0;
        uint64_t b = 0;
        std::memcpy(&a, text.data() + t - 8, 8);
        std::memcpy(&b, tail.data() + u - 8, 8);
        if (a != b || ((a | b) & kHighBits) != 0) break;
        t -= 8;
        u -= 8;
    }
    while (u > 0) {
        if (t == 0) return false;
        const auto a = static_cast<unsigned char>(text[t - 1]);
        const auto b = static_cast<unsigned char>(tail[u - 1]);
        if ((a | b) >= 0x80) return endsWithCharacters(text, tail);
        if (a != b && asciiLower(a) != asciiLower(b)) return false;
        --t;
        --u;
    }
    return true;
}

std::string left(const std::string& text, std::size_t count) {
    // Counted in code points, so a character outside the BMP is not split.
    const std::u32string codePoints = q(text).toStdU32String();
    if (codePoints.size() <= count) return text;
    return QString::fromStdU32String(codePoints.substr(0, count)).toStdString();
}

std::string withoutLastCharacter(const std::string& text) {
    std::u32string codePoints = q(text).toStdU32String();
    if (codePoints.empty()) return text;
    codePoints.pop_back();
    return QString::fromStdU32String(codePoints).toStdString();
}

}  // namespace textcompare
