/*
 * LineSplitter gathers each run of bytes between line ends into current_ and moves it into lines_
 * at every CR or LF. readLines feeds it file chunks of up to 16384 bytes until it reports done,
 * the file ends or a read fails. Because afterCr_ is kept between pieces, a CRLF split across two
 * reads still ends only one line.
 */
#include "files/LineReader.h"

#include "platform/core/InputFile.h"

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
            // current_ never holds more than kMaxLineBytes, so this subtraction cannot wrap; a
            // line of exactly 4096 bytes is kept, while 4097 bytes set overlong_.
            if (runEnd - i > kMaxLineBytes - current_.size()) {
                overlong_ = true;
                break;
            }
            current_.append(piece.substr(i, runEnd - i));
        }
        if (end == std::string_view::npos) break;
        afterCr_ = piece[end] == '\r';
        endLine();
        i = end + 1;
    }
    return !done();
}

std::vector<std::string> LineSplitter::finish() {
    // Text that ends in a line end adds no empty last line, because inLine_ is false then: "a"
    // followed by LF gives one line.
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

FileLines readLines(const std::filesystem::path& file, std::size_t maxLines,
                    FirstLineTest firstLineTest) {
    FileLines result;
    platform::InputFile in(file);
    LineSplitter splitter(maxLines);
    char buffer[16384];
    while (in.isOpen()) {
        const std::ptrdiff_t got = in.read(buffer, sizeof buffer);
        if (got <= 0) break;
        const bool more = splitter.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
        // Tested after every chunk once a first line is complete; a refusal returns only that
        // line, with no error set.
        if (firstLineTest && !splitter.lines().empty() && !firstLineTest(splitter.lines()[0])) {
            result.lines.push_back(splitter.lines()[0]);
            return result;
        }
        if (!more) break;
    }
    result.error = in.error();
    result.notPlainFile = in.notPlainFile();
    if (result.error) return result;
    result.overlong = splitter.overlong();
    result.lines = splitter.finish();
    return result;
}

std::string_view lineAt(const std::vector<std::string>& lines, std::size_t number) {
    if (number < 1 || number > lines.size()) return {};
    return lines[number - 1];
}

}  // namespace files
