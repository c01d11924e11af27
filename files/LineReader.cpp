#include "files/LineReader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>

namespace files {

bool LineSplitter::feed(std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && !done()) {
        if (afterCr_) {
            afterCr_ = false;
            if (piece[i] == '\n') {  // the LF of a CRLF
                ++i;
                continue;
            }
        }
        const std::size_t end = piece.find_first_of("\r\n", i);
        const std::size_t runEnd = end == std::string_view::npos ? piece.size() : end;
        if (runEnd > i) {
            inLine_ = true;
            const std::size_t room = kMaxLineBytes - current_.size();
            current_.append(piece.substr(i, std::min(room, runEnd - i)));
        }
        if (end == std::string_view::npos) break;
        afterCr_ = piece[end] == '\r';
        endLine();
        i = end + 1;
    }
    return !done();
}

std::vector<std::string> LineSplitter::finish() {
    if (inLine_ && !done()) endLine();
    return std::move(lines_);
}

void LineSplitter::endLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    inLine_ = false;
}

std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines) {
    LineSplitter splitter(maxLines);
    splitter.feed(text);
    return splitter.finish();
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file,
                                                  std::size_t maxLines) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(file.native()));
    // A pipe or a device could feed bytes for ever; only plain files are read.
    if (!QFileInfo(name).isFile()) return std::nullopt;
    QFile in(name);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    LineSplitter splitter(maxLines);
    char buffer[16384];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (!splitter.feed(std::string_view(buffer, static_cast<std::size_t>(got)))) break;
    }
    return splitter.finish();
}

std::string_view lineAt(const std::vector<std::string>& lines, std::size_t number) {
    if (number < 1 || number > lines.size()) return {};
    return lines[number - 1];
}

}  // namespace files
