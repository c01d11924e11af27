#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/ProgramFolders.h"
#include "savedgames/SaveGamesWndw.h"
#include "support/EngineFixture.h"

namespace savedgames_test {

namespace fs = std::filesystem;

// A game state and the two slot folders in a home of the test's own; closes a browser
// a test left open.
class SavedGamesTest : public quendal_test::EngineTest {
  protected:
    SavedGamesTest() {
        startUp();
        fs::create_directories(appSupport());
    }
    ~SavedGamesTest() override {
        if (SaveGamesWndw* open = SaveGamesWndw::find()) open->close();
        QCoreApplication::processEvents();
    }

    static fs::path appSupport() { return files::savedGamesFolder(0); }
    static fs::path documents() { return files::savedGamesFolder(1); }

    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A slot file of the game's own format (26 lines) with the given header.
    static std::string game(const std::string& date, const std::string& firm,
                            const std::string& port = "Hong Kong", int64_t status = 100) {
        std::string text =
            date + "\n\"" + firm + "\"\n\"" + port + "\"\n3\n" + std::to_string(status) + "\n";
        for (int line = 6; line <= 26; ++line) text += line == 22 ? "1500\n" : "0\n";
        return text;
    }
    // A running game in Shanghai, May 1861.
    void runningGame(const std::string& firm = "Jade Trading") {
        app.Year = 1861;
        app.Month = 5;
        app.PlayedYears = 1;
        app.NameDerFirma = firm;
        app.AktuellerOrt = 1;
        app.ShipStatus = 87;
        app.Zahlen(0) = 2500;
    }
    SaveGamesWndw& open(const std::string& mode) {
        app.SaveGameWndType = mode;
        return SaveGamesWndw::instance();
    }
};

}  // namespace savedgames_test
