/*
 * Moves saved games between disk and the game state, and refuses handed-over files by their name.
 * A load goes readSavedGameFile, which reads at most 43 lines and parses them into a SavedGame
 * without touching App, then applySavedGame, which copies that SavedGame into App. A save goes
 * savedGameOf, which repairs App's own date and recounts its hold before copying, then
 * writeSavedGameFile. HandedOver sets App.SeveralDocuments for its lifetime and sets it back to
 * false when it ends.
 */
#include "files/SavedGameFiles.h"

#include <algorithm>

#include "engine/App.h"
#include "files/FileTypes.h"
#include "files/LineReader.h"
#include "platform/core/Folders.h"
#include "platform/core/Saturating.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

namespace files {

SavedGameRead readSavedGameFile(const std::filesystem::path& file, Reading reading) {
    // A first line that is no date line settles it: nothing more is read.
    const FileLines lines = readLines(file, kSavedGameLinesRead, &isDateLine);
    // An unreadable file's reason is the not-a-plain-file text when that was the cause, otherwise
    // the system's error message.
    if (!lines.read())
        return {ReadOutcome::Unreadable,
                {},
                lines.notPlainFile ? quendaltexte::NotAPlainFileText() : lines.error.message()};
    std::optional<SavedGame> game = parseSavedGameFile(lines, reading);
    // Invalid covers a first line that is no date line and a line that passed the bound.
    if (!game) return {ReadOutcome::NotValidFormat, {}, {}};
    return {ReadOutcome::Read, std::move(*game), {}};
}

platform::WriteResult writeSavedGameFile(const std::filesystem::path& file, const SavedGame& game) {
    return platform::writeFileAtomically(file, formatSavedGame(game));
}

SavedGame savedGameOf(App& app) {
    // The repairs change App itself, not only the copy: month 0 becomes 1, month 15 becomes 12,
    // year 1850 becomes 1859.
    if (app.Month == 0) app.Month = 1;
    if (app.Month > 12) app.Month = 12;
    if (app.Year < 1859) app.Year = 1859;
    app.ShipBelegtMethode();
    SavedGame g;
    g.Year = app.Year;
    g.Month = app.Month;
    g.NameDerFirma = app.NameDerFirma;
    g.Ort = app.AktuellerOrt;
    // The Zahlen slots map as 0 cash, 1 cannons, 2 bank and 3 debt, both here and in
    // applySavedGame.
    g.Kanonen = app.Zahlen(1);
    g.ShipStatus = app.ShipStatus;
    g.ShipBelegt = app.ShipBelegt;
    g.ShipsHold = app.ShipsHold;
    for (int64_t i = 0; i <= 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        g.Statistik0[at] = app.Statistik0(i);
        g.Statistik1[at] = app.Statistik1(i);
        g.Preise[at] = app.Statistik2(i);
    }
    g.Bank = app.Zahlen(2);
    g.Schulden = app.Zahlen(3);
    g.Bargeld = app.Zahlen(0);
    g.PriceForNewCannon = app.PriceForNewCannon;
    g.PriceForNewShip = app.PriceForNewShip;
    g.Sarokin = app.Sarokin;
    g.Millionaire = app.Millionaire;
    return g;
}

void applySavedGame(const SavedGame& g, Reading reading, App& app) {
    app.Year = g.Year;
    app.Month = g.Month;
    // Year 1862, month 3 gives 2 played years and 27 months; year 1859, month 1 gives -1 and -11,
    // which is raised to 0.
    app.PlayedYears = sat::sub(g.Year, 1860);
    // Months played, counted from the stored date: never below 0, so after the month
    // step that follows a load the final score never divides by zero.
    app.PlayedMonth = std::max<int64_t>(0, sat::add(sat::mul(app.PlayedYears, 12), g.Month));
    app.NameDerFirma = g.NameDerFirma;
    if (reading == Reading::Open) app.NameOfSavedGame = g.NameDerFirma;
    // The stored port goes into NeuerOrt, not AktuellerOrt.
    app.NeuerOrt = g.Ort;
    app.Zahlen(1) = g.Kanonen;
    app.ShipStatus = g.ShipStatus;
    app.ShipBelegt = g.ShipBelegt;
    app.ShipsHold = g.ShipsHold;
    // A hold of 100 with 60 used leaves 40 free.
    app.ShipFree = sat::sub(g.ShipsHold, g.ShipBelegt);
    for (int64_t i = 0; i <= 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        app.Statistik0(i) = g.Statistik0[at];
        app.Statistik1(i) = g.Statistik1[at];
        // The stored prices fill both Statistik2 and Preise.
        app.Statistik2(i) = g.Preise[at];
        app.Preise(i) = g.Preise[at];
    }
    app.Zahlen(2) = g.Bank;
    app.Zahlen(3) = g.Schulden;
    app.Zahlen(0) = g.Bargeld;
    app.PriceForNewCannon = g.PriceForNewCannon;
    app.PriceForNewShip = g.PriceForNewShip;
    app.Sarokin = g.Sarokin;
    app.Millionaire = g.Millionaire;
    app.markNewGame();
}

HandedOver::HandedOver(App& app, std::size_t count) : app_(app) {
    // A count of 0 or 1 gives false; 2 or more gives true.
    app_.SeveralDocuments = count > 1;
}

HandedOver::~HandedOver() {
    app_.SeveralDocuments = false;
}

std::optional<std::string> refusalByName(const std::string& fileName) {
    if (FileTypes::nameEndsWith(fileName, ".pages") ||
        FileTypes::nameEndsWith(fileName, ".numbers") || FileTypes::nameEndsWith(fileName, ".key"))
        return Languages::CantHandleiWorkFilesText();
    if (FileTypes::nameEndsWith(fileName, ".app")) return Languages::CantHandleAppFilesText();
    return std::nullopt;
}

}  // namespace files
