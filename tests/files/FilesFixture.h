/*
 * Gives file tests a folder of their own on top of the engine test: root() follows the fixture's
 * privateHome folder, and data() and Documents paths are built from it, while program() comes from
 * the platform's program folder. The static helpers write, read, split and join text byte for
 * byte, so line-end cases reach the disk unchanged.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Folders.h"
#include "support/EngineFixture.h"

namespace files_test {

namespace fs = std::filesystem;

// An engine test with paths into its home of its own.
class FilesTest : public quendal_test::EngineTest {
  protected:
    fs::path root() const { return fs::path(privateHome.home.path().toStdString()); }
    fs::path data() const { return root() / "data"; }
    fs::path documents() const { return root() / "Documents"; }
    fs::path program() const { return platform::programFolder(); }

    // Creates any missing parent folders first. Writing in binary keeps \r and \r\n exactly as
    // given.
    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Splits on \n only: a \r stays in its line, and a final newline adds no empty line.
    static std::vector<std::string> linesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Puts end after every line, the last one included, so {"a","b"} gives "a\nb\n".
    static std::string joined(const std::vector<std::string>& lines,
                              const std::string& end = "\n") {
        std::string text;
        for (const std::string& line : lines) text += line + end;
        return text;
    }
};

}  // namespace files_test
