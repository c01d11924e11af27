#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one way the game reads its text files: a bounded number of lines, each cut to a
// bounded length, whatever line ends the file uses (LF, CRLF or CR: files come from
// other systems). A hostile file (one line of megabytes, binary junk, no line end at
// all) costs no more memory than the lines that are kept.
namespace files {

// Longest line kept, in bytes; the rest of a longer line is skipped up to its end.
inline constexpr std::size_t kMaxLineBytes = 4096;

// Splits a stream of bytes, fed in pieces of any size, into lines without their ends.
class LineSplitter {
  public:
    explicit LineSplitter(std::size_t maxLines) : maxLines_(maxLines) {}

    // Takes the next piece; returns false once enough lines are complete, when the
    // rest of the stream is not needed.
    bool feed(std::string_view piece);
    // The stream has ended: a last line without a line end still counts.
    std::vector<std::string> finish();

    bool done() const { return lines_.size() >= maxLines_; }

  private:
    void endLine();

    std::size_t maxLines_;
    std::vector<std::string> lines_;
    std::string current_;
    bool inLine_ = false;   // bytes of an unfinished line were seen
    bool afterCr_ = false;  // the last byte was a CR: an LF right after it belongs to it
};

// The first `maxLines` lines of a text held in memory.
std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines);

// The first `maxLines` lines of a file. Nothing (std::nullopt) when the file is not a
// regular file, cannot be opened, or reading it fails part way: a caller then applies
// nothing of it.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file,
                                                  std::size_t maxLines);

// The line at a 1-based number, or the empty line when the file was shorter.
std::string_view lineAt(const std::vector<std::string>& lines, std::size_t number);

}  // namespace files
