#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The one way the game reads its text files: a bounded number of lines of bounded
// length, whatever line ends the file uses (LF, CRLF or CR: files come from other
// systems). No file the game writes has a longer line, so reading stops at one: a
// hostile file (one line of gigabytes, no line end at all) costs no more than the
// lines' bound, at most maxLines * (kMaxLineBytes + 2) bytes.
namespace files {

// Longest line a file of the game holds, in bytes; a longer one ends the reading.
inline constexpr std::size_t kMaxLineBytes = 4096;

// Splits a stream of bytes, fed in pieces of any size, into lines without their ends.
class LineSplitter {
  public:
    explicit LineSplitter(std::size_t maxLines) : maxLines_(maxLines) {}

    // Takes the next piece; returns false once the rest of the stream is not needed:
    // enough lines are complete, or a line passed the bound.
    bool feed(std::string_view piece);
    // The stream has ended: a last line without a line end still counts.
    std::vector<std::string> finish();

    bool done() const { return overlong_ || lines_.size() >= maxLines_; }
    // A line passed kMaxLineBytes: the lines before it are all there is.
    bool overlong() const { return overlong_; }
    // The lines complete so far.
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    void endLine();

    std::size_t maxLines_;
    std::vector<std::string> lines_;
    std::string current_;
    bool inLine_ = false;    // bytes of an unfinished line were seen
    bool afterCr_ = false;   // the last byte was a CR: an LF right after it belongs to it
    bool overlong_ = false;  // a line passed the bound
};

// The first `maxLines` lines of a text held in memory, up to a line over the bound.
std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines);

// What reading a file gave.
struct FileLines {
    std::vector<std::string> lines;
    bool overlong = false;  // a line passed the bound; `lines` holds those before it
    // Why the file could not be read: none when it was. A pipe, a device or a socket
    // is no plain file (the system has no reason for that); a folder, a missing file or
    // one without permission carry the system's reason.
    std::error_code error;
    bool notPlainFile = false;

    bool read() const { return !error; }
};

// Lets the reading stop as soon as the first line settles that the file is no file of
// the kind asked for; the lines then hold that first line only.
using FirstLineTest = bool (*)(std::string_view line);

// The first `maxLines` lines of a file, read by the name's bytes as the system gives
// them. When reading fails part way, nothing is kept: a caller then applies nothing.
FileLines readLines(const std::filesystem::path& file, std::size_t maxLines,
                    FirstLineTest firstLineTest = nullptr);

// The line at a 1-based number, or the empty line when the file was shorter.
std::string_view lineAt(const std::vector<std::string>& lines, std::size_t number);

}  // namespace files
