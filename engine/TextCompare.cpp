#include "engine/TextCompare.h"

#include <QString>

namespace textcompare {

namespace {
QString q(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

bool equal(const std::string& a, const std::string& b) {
    return q(a).compare(q(b), Qt::CaseInsensitive) == 0;
}

bool startsWith(const std::string& text, const std::string& head) {
    return q(text).startsWith(q(head), Qt::CaseInsensitive);
}

bool endsWith(const std::string& text, const std::string& tail) {
    return q(text).endsWith(q(tail), Qt::CaseInsensitive);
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
