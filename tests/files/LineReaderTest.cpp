// The bounded line reader every file reader goes through.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FilesFixture.h"
#include "files/LineReader.h"

namespace {

using files::kMaxLineBytes;
using files::LineSplitter;
using files::splitLines;
using Lines = std::vector<std::string>;

struct EndCase {
    const char* name;
    std::string text;
};

TEST(LineReader, TakesEveryLineEndAlikeAndTheLastLineWithoutOne) {
    const Lines expected = {"#1860-03-15#", "", "\"Firm\"", "7"};
    const EndCase cases[] = {
        {"LF", "#1860-03-15#\n\n\"Firm\"\n7\n"},
        {"CRLF", "#1860-03-15#\r\n\r\n\"Firm\"\r\n7\r\n"},
        {"CR", "#1860-03-15#\r\r\"Firm\"\r7\r"},
        {"mixed", "#1860-03-15#\r\n\n\"Firm\"\r7"},
        {"no end at the end", "#1860-03-15#\n\n\"Firm\"\n7"},
    };
    for (const EndCase& c : cases) EXPECT_EQ(splitLines(c.text, 43), expected) << c.name;
    EXPECT_EQ(splitLines("", 43), Lines{});
    EXPECT_EQ(splitLines("\n", 43), Lines{""});
    EXPECT_EQ(splitLines("\n\r\n\r", 43), (Lines{"", "", ""}));
}

TEST(LineReader, PiecesOfAnySizeGiveTheSameLines) {
    // A CRLF split between two pieces is still one line end.
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "line " + std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
    const Lines whole = splitLines(text, 43);
    ASSERT_EQ(whole.size(), 43u);
    for (std::size_t piece : {1u, 2u, 3u, 7u, 64u}) {
        LineSplitter splitter(43);
        for (std::size_t at = 0; at < text.size(); at += piece)
            if (!splitter.feed(std::string_view(text).substr(at, piece))) break;
        EXPECT_EQ(splitter.finish(), whole) << "pieces of " << piece;
    }
}

TEST(LineReader, KeepsAtMostTheLinesAskedForEachCutToFourKilobytes) {
    const std::string huge(10 * 1024 * 1024, 'x');
    const Lines lines = splitLines("a\n" + huge + "\nb\r\n" + huge + "y", 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], std::string(kMaxLineBytes, 'x'));
    EXPECT_EQ(lines[2], "b");
    EXPECT_EQ(splitLines(huge, 43), Lines{std::string(kMaxLineBytes, 'x')});
    EXPECT_EQ(files::lineAt(lines, 3), "b");
    EXPECT_EQ(files::lineAt(lines, 4), "");
    EXPECT_EQ(files::lineAt(lines, 0), "");
}

TEST(LineReader, BinaryJunkIsOnlyBytes) {
    std::mt19937 bytes(7);
    std::string junk;
    for (int i = 0; i < 200000; ++i) junk.push_back(static_cast<char>(bytes() & 0xFF));
    const Lines lines = splitLines(junk, 43);
    EXPECT_EQ(lines.size(), 43u);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), kMaxLineBytes);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

class LineReaderFiles : public files_test::FilesTest {};

TEST_F(LineReaderFiles, ReadsPlainFilesOnly) {
    const auto file = root() / "game.quendal";
    write(file, "one\r\ntwo\rthree");
    EXPECT_EQ(files::readLines(file, 43), (Lines{"one", "two", "three"}));
    EXPECT_EQ(files::readLines(file, 2), (Lines{"one", "two"}));
    // A folder of that name, a missing file and a device are nothing to read.
    std::filesystem::create_directory(root() / "folder.quendal");
    EXPECT_EQ(files::readLines(root() / "folder.quendal", 43), std::nullopt);
    EXPECT_EQ(files::readLines(root() / "missing.quendal", 43), std::nullopt);
    EXPECT_EQ(files::readLines("/dev/zero", 43), std::nullopt);
}

TEST_F(LineReaderFiles, AFileOfLongLinesCostsOnlyTheLinesKept) {
    const auto file = root() / "long.quendal";
    write(file, std::string(3 * 1024 * 1024, '7') + "\n" + std::string(5000, '8') + "\nend\n");
    const std::optional<Lines> lines = files::readLines(file, 43);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0], std::string(kMaxLineBytes, '7'));
    EXPECT_EQ((*lines)[1], std::string(kMaxLineBytes, '8'));
    EXPECT_EQ((*lines)[2], "end");
}

}  // namespace
