/*
 * Turns the text of a translation file into a table from key to decoded text, and turns text back
 * into the escaped form. parseTranslationFile reads line by line. It accepts a line only when
 * isTranslationKey accepts its key, decodeText accepts its escapes and the decoded bytes pass
 * isValidUtf8. encodeTranslationText undoes decodeText for CR, LF and backslash.
 */
#include "texts/TranslationFile.h"

#include <cstddef>

namespace texts {

namespace {

bool isIdentifierChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!isIdentifierChar(c)) return false;
    }
    return true;
}

// '\n' is absent because lines are already split at LF; '\r' is here so a leading CR counts as
// blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned int codePoint = 0;
        // Lead bytes 0xC0 and 0xC1 fall to the final else, since they can only begin overlong
        // two-byte forms.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            codePoint = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            codePoint = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            codePoint = c & 0x07u;
        } else {
            return false;
        }
        if (i + length > n) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0u) != 0x80u) return false;
            codePoint = (codePoint << 6) | (cc & 0x3Fu);
        }
        // Example: E0 80 80 decodes to 0 with length 3, below 0x800, so it is rejected as
        // overlong. ED A0 80 decodes to 0xD800, a surrogate.
        if ((length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000) ||
            codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Decodes the text after '='; false when it holds a backslash that is no known escape.
bool decodeText(std::string_view raw, std::string& out) {
    out.clear();
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        // A backslash at the very end has no escape letter after it, so the line is malformed.
        if (i + 1 >= raw.size()) return false;
        switch (raw[++i]) {
            case 'r':
                out.push_back('\r');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case '\\':
                out.push_back('\\');
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

bool isTranslationKey(std::string_view key) {
    // Only the first '.' splits the key, so in "A.B.C" the second part "B.C" fails isIdentifier.
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos) return false;
    return isIdentifier(key.substr(0, dot)) && isIdentifier(key.substr(dot + 1));
}

TranslationTable parseTranslationFile(std::string_view content, std::vector<int>* skippedLines) {
    TranslationTable table;
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    int lineNumber = 0;
    std::string text;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(pos, end - pos);
        // A last line without LF is still read, and content ending in LF yields no extra empty
        // line.
        pos = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);

        size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        // Only a leading '#' marks a comment; a '#' inside the text, as in "#Ortsname", is kept.
        if (first == line.size() || line[first] == '#') continue;

        // The split is at the first '=', so the text may hold '='. The key starts at 0, not at
        // `first`, so leading blanks make the line malformed.
        const size_t eq = line.find('=');
        const bool wellFormed = eq != std::string_view::npos &&
                                isTranslationKey(line.substr(0, eq)) &&
                                decodeText(line.substr(eq + 1), text) && isValidUtf8(text);
        if (!wellFormed) {
            if (skippedLines != nullptr) skippedLines->push_back(lineNumber);
        } else if (!text.empty()) {
            table.insert_or_assign(std::string(line.substr(0, eq)), text);
        }
    }
    return table;
}

std::string encodeTranslationText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

}  // namespace texts
