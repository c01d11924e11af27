// The bounded line reader every file reader goes through.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "FilesFixture.h"
#include "files/LineReader.h"
#include "files/SavedGameFormat.h"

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

TEST(LineReader, KeepsAtMostTheLinesAskedAndStopsAtALineOverTheBound) {
    const std::string bound(kMaxLineBytes, 'x');
    // A line of exactly the bound is a line, with or without its end.
    EXPECT_EQ(splitLines("a\n" + bound + "\nb\r\nc", 3), (Lines{"a", bound, "b"}));
    EXPECT_EQ(splitLines(bound, 43), Lines{bound});
    // One byte more, in one piece or many, and the reading ends before that line.
    const std::string huge(10 * 1024 * 1024, 'x');
    for (const std::string& over : {bound + "y", huge}) {
        for (std::size_t piece : {1u, 1000u, 5000u, 0u}) {
            LineSplitter splitter(43);
            const std::string text = "a\n\n" + over + "\nb\n";
            const std::size_t size = piece == 0 ? text.size() : piece;
            for (std::size_t at = 0; at < text.size(); at += size)
                if (!splitter.feed(std::string_view(text).substr(at, size))) break;
            EXPECT_TRUE(splitter.overlong()) << piece;
            EXPECT_EQ(splitter.finish(), (Lines{"a", ""})) << piece;
        }
    }
    EXPECT_EQ(splitLines("a\n" + huge, 1), Lines{"a"});  // enough lines before it
    const Lines lines = splitLines("a\nb\nc", 3);
    EXPECT_EQ(files::lineAt(lines, 3), "c");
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

TEST_F(LineReaderFiles, ReadsPlainFilesByTheirBytes) {
    const auto file = root() / "game.quendal";
    write(file, "one\r\ntwo\rthree");
    EXPECT_EQ(files::readLines(file, 43).lines, (Lines{"one", "two", "three"}));
    EXPECT_EQ(files::readLines(file, 2).lines, (Lines{"one", "two"}));
    // A name that is no valid UTF-8 is read by its bytes.
    const auto latin1 = root() / "Sp\xe9icherstand \xff.quendal";
    write(latin1, "#1860-03-15#\n");
    const files::FileLines read = files::readLines(latin1, 43);
    EXPECT_TRUE(read.read());
    EXPECT_EQ(read.lines, Lines{"#1860-03-15#"});
}

// The private home goes with a name in it that is no valid UTF-8.
TEST(PrivateHome, GoesWithANameThatIsNoValidUtf8) {
    std::filesystem::path folder;
    {
        const quendal_test::PrivateHome home;
        folder = QFile::encodeName(home.home.path()).toStdString();
        std::ofstream(folder / "Sp\xe9icherstand \xff.quendal") << "#1860-03-15#\n";
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

struct FailureCase {
    const char* name;
    std::filesystem::path file;
    std::errc reason;
    bool notPlainFile;
};

// Whatever cannot be read carries the system's reason; pipes and devices are never read
// (a pipe without a writer would block, a device feed bytes for ever).
TEST_F(LineReaderFiles, WhatCannotBeReadSaysWhy) {
    namespace fs = std::filesystem;
    fs::create_directory(root() / "folder.quendal");
    fs::create_symlink(root() / "loop-b.quendal", root() / "loop-a.quendal");
    fs::create_symlink(root() / "loop-a.quendal", root() / "loop-b.quendal");
    ASSERT_EQ(::mkfifo((root() / "pipe.quendal").c_str(), 0600), 0);
    write(root() / "locked.quendal", "#1860-03-15#\n");
    fs::permissions(root() / "locked.quendal", fs::perms::none);
    std::vector<FailureCase> cases = {
        {"missing", root() / "missing.quendal", std::errc::no_such_file_or_directory, false},
        {"folder", root() / "folder.quendal", std::errc::is_a_directory, false},
        {"loop of links", root() / "loop-a.quendal", std::errc::too_many_symbolic_link_levels,
         false},
        {"device", "/dev/zero", std::errc::operation_not_supported, true},
        {"pipe", root() / "pipe.quendal", std::errc::operation_not_supported, true},
    };
    // The superuser reads every file.
    if (::geteuid() != 0)
        cases.push_back(
            {"no permission", root() / "locked.quendal", std::errc::permission_denied, false});
    for (const FailureCase& c : cases) {
        const files::FileLines read = files::readLines(c.file, 43);
        EXPECT_FALSE(read.read()) << c.name;
        EXPECT_EQ(read.error, std::make_error_code(c.reason)) << c.name;
        EXPECT_EQ(read.notPlainFile, c.notPlainFile) << c.name;
        EXPECT_TRUE(read.lines.empty()) << c.name;
    }
}

TEST_F(LineReaderFiles, AFileOfLongLinesCostsOnlyTheLinesBeforeThem) {
    const auto file = root() / "long.quendal";
    write(file, "first\n" + std::string(kMaxLineBytes, '8') + "\n" +
                    std::string(3 * 1024 * 1024, '7') + "\nend\n");
    const files::FileLines read = files::readLines(file, 43);
    ASSERT_TRUE(read.read());
    EXPECT_TRUE(read.overlong);
    EXPECT_EQ(read.lines, (Lines{"first", std::string(kMaxLineBytes, '8')}));
}

// A file without line ends, sparse and far larger than memory: only the bound is read.
// Read to its end, it would take minutes and the test would time out.
TEST_F(LineReaderFiles, AHugeFileWithoutLineEndsIsReadOnlyToTheBound) {
    const auto file = root() / "huge.quendal";
    write(file, "#1860");
    std::filesystem::resize_file(file, std::uintmax_t{64} << 30);
    const files::FileLines read = files::readLines(file, 43);
    EXPECT_TRUE(read.read());
    EXPECT_TRUE(read.overlong);
    EXPECT_TRUE(read.lines.empty());
}

// The first line settles whether the rest is read at all.
TEST_F(LineReaderFiles, AFirstLineThatFailsItsTestEndsTheReading) {
    const auto file = root() / "notes.txt";
    write(file, "Dear diary\n#1860-03-15#\n\"Jade\"\n");
    EXPECT_EQ(files::readLines(file, 43, &files::isDateLine).lines, Lines{"Dear diary"});
    write(file, "#1860-03-15#\n\"Jade\"\n");
    EXPECT_EQ(files::readLines(file, 43, &files::isDateLine).lines,
              (Lines{"#1860-03-15#", "\"Jade\""}));
}

}  // namespace
