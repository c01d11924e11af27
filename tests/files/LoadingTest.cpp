// Opening and importing saved games, and documents handed over by the desktop.

#include <unistd.h>

#include <system_error>

#include "FilesFixture.h"
#include "files/SavedGameFiles.h"

namespace {

using files_test::FilesTest;
namespace fs = std::filesystem;

const std::string kNotValid = "This file has no valid format.";
const std::string kIWork = "Sorry, Quendal can't handle iWork files!";
const std::string kApplication =
    "Sorry, at this point you shouldn't select an OS X application file!";

// Builds the message that a failed read shows, ending with the system's text for reason, so each
// expectation follows the platform's wording.
std::string readFailed(const fs::path& file, std::errc reason) {
    return "The file \"" + file.string() +
           "\" could not be read. Nothing was loaded; the game is as it was.\nReason: " +
           std::make_error_code(reason).message();
}

// A saved game of this shape: March 1860 in Batavia, a damaged ship, no offers.
std::vector<std::string> gameLines(const std::string& date = "#1860-03-15#",
                                   const std::string& port = "\"Batavia\"",
                                   const std::string& condition = "80") {
    // 26 lines. The test cases below show that index 22 holds the cannon offer, index 23 the ship
    // offer, and index 25 the millionaire flag.
    return {date,      "\"Dent & Co\"",
            port,      "3",
            condition, "40",
            "60",      "5",
            "6",       "7",
            "8",       "1",
            "2",       "3",
            "4",       "5000",
            "100",     "20",
            "8",       "900",
            "800",     "0",
            "0",       "0",
            "12",      "#FALSE#"};
}

class Loading : public FilesTest {
  protected:
    // Starts a quiet new game, then sets a name and money that a real load would overwrite. The
    // serial is recorded so expectUntouched can tell whether any load ran. Clearing shown leaves
    // only windows opened by the load itself.
    void SetUp() override {
        newQuietGame();
        app.NameOfSavedGame = "Running";
        app.Zahlen(0) = 4321;
        serial = app.GameSerial;
        shell.shown.clear();
    }
    // The name alone decides which ending the loader sees; the lines are joined with \n.
    fs::path game(const std::string& name, const std::vector<std::string>& lines = gameLines()) {
        const fs::path file = root() / name;
        write(file, joined(lines));
        return file;
    }
    // Every file dialog answers with this path, and nullopt acts as a cancel. The lambda keeps its
    // own copy, so it outlives the call.
    void dialogAnswers(std::optional<fs::path> file) {
        shell.onChooseFile = [file](const FileChoice&) { return file; };
    }
    // Nothing of the running game changed: no month step, no name, no money.
    void expectUntouched() {
        EXPECT_EQ(app.Year, 1860);
        EXPECT_EQ(app.Month, 1);
        EXPECT_EQ(app.NameOfSavedGame, "Running");
        EXPECT_EQ(app.Zahlen(0), 4321);
        EXPECT_EQ(app.GameSerial, serial);
    }
    int64_t serial = 0;
};

// A March 1860 file loads as April, one month on. The month step also advances GameSerial by one.
TEST_F(Loading, AGameLoadsOneMonthLaterWithItsPlaceAndToolbar) {
    dialogAnswers(game("trade.quendal"));
    app._FileImportMenuitem_Action();
    EXPECT_EQ(app.Year, 1860);
    EXPECT_EQ(app.Month, 4);
    EXPECT_EQ(app.PlayedYears, 0);
    EXPECT_EQ(app.PlayedMonth, 4);
    EXPECT_EQ(app.Hauptfenster.Datum, "April 15,1860");
    EXPECT_EQ(app.NameDerFirma, "Dent & Co");
    // The firm name gave the game its name; the title shows it without the ending.
    EXPECT_EQ(app.NameOfSavedGame, "Dent & Co.quendal");  // the title appended its ending
    EXPECT_EQ(app.Hauptfenster.Titel, "Quendal (macOS) Remake ('Dent & Co')");
    EXPECT_EQ(app.AktuellerOrt, 5);
    EXPECT_FALSE(app.Hauptfenster.toolbar.Bank);
    EXPECT_FALSE(app.Hauptfenster.toolbar.ElderMorrek);
    EXPECT_FALSE(app.Hauptfenster.toolbar.Transfer);
    EXPECT_EQ(app.Zahlen(0), 0);
    EXPECT_EQ(app.Zahlen(2), 900);
    EXPECT_EQ(app.Zahlen(3), 800);
    EXPECT_EQ(app.Zahlen(4), 10);  // the warehouse figures are counted afresh
    EXPECT_EQ(app.Preise(0), 5000);
    EXPECT_EQ(app.Statistik2(3), 8);
    EXPECT_EQ(app.ShipFree, 4);  // the refresh counts the hold afresh: 26 + 3 x 10 of 60
    EXPECT_EQ(app.GameSerial, serial + 1);
    // Without the option key, the dialog offers only saved-game types.
    EXPECT_FALSE(shell.fileChoices.at(0).anyFileType);
    EXPECT_TRUE(shell.messages.empty());
}

// The path comes through DontAskForSavegameStr instead of a dialog answer. December rolls over to
// January 1861: PlayedYears becomes 1 and PlayedMonth 13. Bank and ElderMorrek are now on, where
// the March game had them off.
TEST_F(Loading, DecemberLoadsAsJanuaryOfTheNextYear) {
    app.DontAskForSavegame = true;
    app.DontAskForSavegameStr =
        game("dec.qdl", gameLines("#1860-12-15#", "\"Hong Kong\"")).string();
    app.FileOpenMethod();
    EXPECT_EQ(app.Year, 1861);
    EXPECT_EQ(app.Month, 1);
    EXPECT_EQ(app.PlayedYears, 1);
    EXPECT_EQ(app.PlayedMonth, 13);
    EXPECT_TRUE(app.Hauptfenster.toolbar.Bank);
    EXPECT_TRUE(app.Hauptfenster.toolbar.ElderMorrek);
}

// A date before the first month of play counts no months, so the month step leaves one
// and the final score never divides by zero.
TEST_F(Loading, MonthsPlayedNeverGoBelowZero) {
    // "##" is a date with nothing in it. All three dates lie before the first month of play.
    for (const char* date : {"#1859-12-15#", "#1800-05-15#", "##"}) {
        dialogAnswers(game("early.quendal", gameLines(date)));
        app.FileImportMethod();
        EXPECT_EQ(app.PlayedMonth, 1) << date;
    }
}

struct ShipCase {
    const char* condition;
    const char* shipOffer;
    const char* cannonOffer;
    int64_t shipMenu;
    bool shipItem, cannonItem;
};

// Condition 80 with no offers gives ShipMenu 3 and neither item. A ship offer alone gives 2 with
// the ship item. A full ship with both offers gives 1. A full ship with only a cannon offer gives
// 0 with the cannon item alone.
TEST_F(Loading, TheShipAndCannonItemsFollowTheLoadedOffers) {
    const ShipCase cases[] = {
        {"80", "0", "0", 3, false, false},
        {"80", "15000", "0", 2, true, false},
        {"100", "15000", "700", 1, true, true},
        {"100", "0", "1", 0, false, true},
    };
    // Starting each load with an offer open shows that the load sets ShipMenu and the ship item
    // anew instead of keeping the old state.
    for (const ShipCase& c : cases) {
        // The game before the load had an offer open.
        app.ShipMenu = 1;
        app.Hauptfenster.toolbar.Ship = true;
        auto lines = gameLines("#1860-03-15#", "\"Batavia\"", c.condition);
        lines[22] = c.cannonOffer;
        lines[23] = c.shipOffer;
        dialogAnswers(game("ship.quendal", lines));
        app.FileOpenMethod();
        EXPECT_EQ(app.ShipMenu, c.shipMenu) << c.condition << " " << c.shipOffer;
        EXPECT_EQ(app.Hauptfenster.toolbar.Ship, c.shipItem) << c.condition << " " << c.shipOffer;
        EXPECT_EQ(app.Hauptfenster.toolbar.Cannon, c.cannonItem) << c.cannonOffer;
    }
}

// The import names the game after its file and adds ".quendal" to a file whose ending is neither
// saved-game ending, as "notes.txt" shows. The title drops the saved-game ending only. The open
// always titles the game by its firm, whatever the file name.
TEST_F(Loading, TheOpenNamesTheGameByTheFirmTheImportByTheFile) {
    const fs::path old = game("old.qdl");
    const fs::path notes = game("notes.txt");
    dialogAnswers(old);
    app.FileImportMethod();
    EXPECT_EQ(app.NameOfSavedGame, "old.qdl");
    EXPECT_EQ(app.Hauptfenster.Titel, "Quendal (macOS) Remake ('old')");
    dialogAnswers(notes);
    app.FileImportMethod();
    EXPECT_EQ(app.NameOfSavedGame, "notes.txt.quendal");
    EXPECT_EQ(app.Hauptfenster.Titel, "Quendal (macOS) Remake ('notes.txt')");
    for (const fs::path& file : {old, notes}) {
        dialogAnswers(file);
        app.FileOpenMethod();
        EXPECT_EQ(app.Hauptfenster.Titel, "Quendal (macOS) Remake ('Dent & Co')");
    }
}

// The same file with condition 0 reaches ShipStatus 1 by the open but stays 0 by the import.
TEST_F(Loading, TheOpenRaisesAWreckToOnePercentTheImportDoesNot) {
    const fs::path wreck = game("wreck.quendal", gameLines("#1860-03-15#", "\"Batavia\"", "0"));
    app.DontAskForSavegame = true;
    app.DontAskForSavegameStr = wreck.string();
    app.FileOpenMethod();
    EXPECT_EQ(app.ShipStatus, 1);
    app.FileImportMethod();
    EXPECT_EQ(app.ShipStatus, 0);
}

TEST_F(Loading, TheMillionaireFlagComesFromLine26OrLine43) {
    auto lines = gameLines();
    lines[25] = "#TRUE#";
    dialogAnswers(game("rich.quendal", lines));
    app.FileOpenMethod();
    EXPECT_TRUE(app.Millionaire);
    lines[25] = "#FALSE#";
    lines.resize(43);
    lines[42] = "#True#";
    dialogAnswers(game("rich43.quendal", lines));
    app.FileOpenMethod();
    EXPECT_TRUE(app.Millionaire);
    dialogAnswers(game("poor.quendal"));
    app.FileOpenMethod();
    EXPECT_FALSE(app.Millionaire);
}

// Cancelled, missing, refused or unreadable: the running game stays exactly as it was.
TEST_F(Loading, ALoadThatLoadsNothingChangesNothing) {
    fs::create_directory(root() / "folder.quendal");
    write(root() / "notes.txt", "Dear diary\n");
    const struct {
        const char* name;
        std::optional<fs::path> file;
        std::vector<std::string> messages;
    } cases[] = {
        {"cancelled", std::nullopt, {}},
        {"missing",
         root() / "gone.quendal",
         {readFailed(root() / "gone.quendal", std::errc::no_such_file_or_directory)}},
        {"a folder",
         root() / "folder.quendal",
         {readFailed(root() / "folder.quendal", std::errc::is_a_directory)}},
        {"not a saved game", root() / "notes.txt", {kNotValid}},
        {"iWork", game("Plan.NUMBERS"), {kIWork}},
        {"application", game("Tool.App"), {kApplication}},
    };
    // Each case runs through the menu action and the import method alike, and messages are cleared
    // first so each run is checked alone.
    for (const auto& c : cases) {
        for (bool import : {false, true}) {
            shell.messages.clear();
            dialogAnswers(c.file);
            if (import) {
                app.FileImportMethod();
            } else {
                app._FileImportMenuitem_Action();
            }
            SCOPED_TRACE(c.name);
            EXPECT_EQ(shell.messages, c.messages);
            expectUntouched();
            // Once a game is running, a failed load must not bring back the new-game window.
            EXPECT_TRUE(shell.shown.empty() || shell.shown.back() != Window::NeuesSpielFenster640);
        }
    }
}

// The open builds the file name from SelectedSlot. When no such file exists, it resets
// PathtoSavedGmsVar from 9 to 0 and loads nothing.
TEST_F(Loading, AMissingSlotLoadsNothing) {
    app.AboutToSaveaGame = true;
    app.SelectedSlot = 4;
    app.PathtoSavedGmsVar = 9;
    app.FileOpenMethod();
    EXPECT_EQ(app.fname, "4.quendal");
    EXPECT_EQ(app.PathtoSavedGmsVar, 0);
    expectUntouched();
}

// The dialog is cancelled, so only the request itself is checked: any file type, for opening.
TEST_F(Loading, TheOptionKeyOffersEveryFile) {
    optionKey = true;
    dialogAnswers(std::nullopt);
    app._FileImportMenuitem_Action();
    ASSERT_EQ(shell.fileChoices.size(), 1u);
    EXPECT_TRUE(shell.fileChoices[0].anyFileType);
    EXPECT_EQ(shell.fileChoices[0].purpose, FileChoice::Purpose::Open);
}

// Before any game has begun, a load that loads nothing brings the new-game window back.
class LoadingAtStart : public FilesTest, public ::testing::WithParamInterface<bool> {};

// With true the dialog picks a file that is no saved game; with false it is cancelled.
// Programmstart marks that no game has begun. Either way the new-game window must be the first
// window shown and appear exactly once, with no month step after it.
TEST_P(LoadingAtStart, WithoutAGameTheNewGameWindowComesBack) {
    const bool refused = GetParam();
    startUp();
    const fs::path notes = root() / "notes.txt";
    write(notes, "no game\n");
    shell.onChooseFile = [&](const FileChoice&) {
        return refused ? std::optional<fs::path>(notes) : std::nullopt;
    };
    script(quendal_test::quietHongKongArrival());
    app.Programmstart = true;
    app.FileImportMethod();
    ASSERT_FALSE(shell.shown.empty());
    EXPECT_EQ(shell.shown.front(), Window::NeuesSpielFenster640);
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::NeuesSpielFenster640), 1);
    EXPECT_EQ(shell.messages,
              refused ? std::vector<std::string>{kNotValid} : std::vector<std::string>{});
    EXPECT_EQ(app.Year, 1860);  // the new game's first month, no step after it
    EXPECT_EQ(app.Month, 1);
    EXPECT_EQ(app.NameOfSavedGame, "");
}

INSTANTIATE_TEST_SUITE_P(CancelledOrRefused, LoadingAtStart, ::testing::Bool());

TEST_F(Loading, EveryLineEndStyleLoadsTheSameGame) {
    // The line end's first byte is printed as a number, so a failure names \n (10) or \r (13).
    for (const char* end : {"\n", "\r\n", "\r"}) {
        write(root() / "ends.quendal", joined(gameLines(), end));
        dialogAnswers(root() / "ends.quendal");
        app.FileOpenMethod();
        EXPECT_EQ(app.NameDerFirma, "Dent & Co") << int(end[0]);
        EXPECT_EQ(app.Sarokin, 14) << int(end[0]);  // 12, and the refresh adds two
        EXPECT_EQ(app.Zahlen(2), 900) << int(end[0]);
    }
}

// No game writes a line over the bound: such a file is refused, not loaded cut.
TEST_F(Loading, AFileWithALineOverTheBoundIsRefused) {
    // Each case replaces one line, the firm name, a number or the date, with one longer than the
    // reader's bound. The file is refused whole even though every other line is valid.
    const std::pair<std::size_t, std::string> cases[] = {
        {1, "\"" + std::string(10 * 1024 * 1024, 'N') + "\""},
        {21, std::string(5000, ' ') + "777"},
        {0, "#1860-03-15" + std::string(5000, ' ') + "#"},
    };
    for (const auto& [index, line] : cases) {
        auto lines = gameLines();
        lines[index] = line;
        shell.messages.clear();
        dialogAnswers(game("hostile.quendal", lines));
        app.FileOpenMethod();
        EXPECT_EQ(shell.messages, std::vector<std::string>{kNotValid}) << index;
        expectUntouched();
    }
}

// A file without line ends, far larger than memory and sparse: refused from the bound
// it is read to. Read to its end, it would take minutes and the test would time out.
TEST_F(Loading, AHugeFileWithoutLineEndsIsRefusedAtOnce) {
    // One start looks like a date and one does not. Both must be refused at the bound, not after
    // reading 64 GiB.
    for (const char* start : {"#1860", "Dear diary"}) {
        const fs::path file = root() / "huge.quendal";
        write(file, start);
        fs::resize_file(file, std::uintmax_t{64} << 30);
        shell.messages.clear();
        dialogAnswers(file);
        app.FileOpenMethod();
        EXPECT_EQ(shell.messages, std::vector<std::string>{kNotValid}) << start;
        expectUntouched();
    }
}

// A game saved and loaded again, through both endings: the same game one month later.
TEST_F(Loading, RoundTripsThroughBothEndings) {
    // Each run starts a fresh game with marked values, including a negative Zahlen(3), and saves
    // it through the export dialog. It then changes money so that only the load can restore it.
    for (bool longEnding : {true, false}) {
        newQuietGame();
        app.NameDerFirma = "Round Trip";
        app.NameOfSavedGame = "";
        app.Zahlen(0) = 123456;
        app.Zahlen(3) = -5;
        app.Statistik1(2) = 9;
        app.PriceForNewShip = 31000;
        app.SaveLongExtension = longEnding;
        const files::SavedGame before = files::savedGameOf(app);
        const fs::path file = documents() / (longEnding ? "trip.quendal" : "trip.qdl");
        // SaveLongExtension picks the ending the dialog suggests after the firm name.
        shell.onChooseFile = [&](const FileChoice& choice) {
            EXPECT_EQ(choice.suggestedName, longEnding ? "Round Trip.quendal" : "Round Trip.qdl");
            return std::optional<fs::path>(file);
        };
        app._FileExportMenuitem_Action();
        app.Zahlen(0) = 1;
        app.DontAskForSavegame = true;
        app.DontAskForSavegameStr = file.string();
        app.FileOpenMethod();
        app.DontAskForSavegame = false;
        files::SavedGame after = files::savedGameOf(app);
        // Apart from the month step and the refresh, the loaded game must equal the snapshot taken
        // before saving.
        EXPECT_EQ(after.Month, before.Month + 1);
        after.Month = before.Month;
        after.Sarokin -= 1;  // the refresh after the load
        EXPECT_EQ(after, before) << (longEnding ? "long" : "short");
    }
}

class Documents : public Loading {};

// The handed-over file needs no dialog, and its ending matches without regard to case. Afterwards
// its path stays in DontAskForSavegameStr while DontAskForSavegame is back to false.
TEST_F(Documents, ASavedGameHandedOverIsOpenedWithoutADialog) {
    const fs::path file = game("Voyage.QDL");
    app.Event_OpenDocument(file);
    EXPECT_TRUE(shell.fileChoices.empty());
    EXPECT_EQ(app.NameDerFirma, "Dent & Co");
    EXPECT_FALSE(app.DontAskForSavegame);
    EXPECT_EQ(app.DontAskForSavegameStr, file.string());
}

// The endings are matched without regard to case: pages, numbers and key are refused as iWork, and
// app as an application.
TEST_F(Documents, IWorkDocumentsAndApplicationsAreRefusedByName) {
    const std::pair<const char*, std::string> cases[] = {
        {"a.pages", kIWork},     {"b.NUMBERS", kIWork},   {"c.Key", kIWork},
        {"d.app", kApplication}, {"e.APP", kApplication},
    };
    for (const auto& [name, message] : cases) {
        shell.messages.clear();
        app.Event_OpenDocument(game(name));
        EXPECT_EQ(shell.messages, std::vector<std::string>{message}) << name;
        expectUntouched();
        EXPECT_FALSE(app.DontAskForSavegame);
    }
}

// Whatever cannot be read gets one message with the file's name and the system's
// reason, and the game stays as it was.
TEST_F(Documents, ADocumentThatCannotBeReadSaysWhy) {
    fs::create_directory(root() / "folder.quendal");
    fs::create_symlink(root() / "loop-b.quendal", root() / "loop-a.quendal");
    fs::create_symlink(root() / "loop-a.quendal", root() / "loop-b.quendal");
    const fs::path locked = game("locked.quendal");
    fs::permissions(locked, fs::perms::none);
    // /dev/zero is no plain file, so its reason is the game's own text rather than a system error.
    std::vector<std::pair<fs::path, std::string>> cases = {
        {root() / "gone.quendal",
         readFailed(root() / "gone.quendal", std::errc::no_such_file_or_directory)},
        {root() / "folder.quendal",
         readFailed(root() / "folder.quendal", std::errc::is_a_directory)},
        {root() / "loop-a.quendal",
         readFailed(root() / "loop-a.quendal", std::errc::too_many_symbolic_link_levels)},
        {"/dev/zero",
         "The file \"/dev/zero\" could not be read. Nothing was loaded; the game is as it "
         "was.\nReason: It is no plain file."},
    };
    if (::geteuid() != 0)  // the superuser reads every file
        cases.emplace_back(locked, readFailed(locked, std::errc::permission_denied));
    for (const auto& [file, message] : cases) {
        shell.messages.clear();
        app.Event_OpenDocument(file);
        EXPECT_EQ(shell.messages, std::vector<std::string>{message}) << file;
        expectUntouched();
        EXPECT_FALSE(app.DontAskForSavegame);
    }
}

// The name's bytes as the system gives them, whatever their encoding.
TEST_F(Documents, ANameThatIsNoValidUtf8IsOpened) {
    app.Event_OpenDocument(game("Fahrt nach \xe9\xff.quendal"));
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(app.NameDerFirma, "Dent & Co");
}

// Of several files handed over at once, the refused one is named.
TEST_F(Documents, OfSeveralTheRefusedFileIsNamed) {
    write(root() / "notes.txt", "Dear diary\n");
    {
        // For the scope of a HandedOver of two, the refused file gets a message naming its path.
        // Once the scope ends, SeveralDocuments is off again, and the same file alone gets the
        // general message.
        const files::HandedOver several(app, 2);
        app.Event_OpenDocument(root() / "notes.txt");
    }
    EXPECT_FALSE(app.SeveralDocuments);
    app.Event_OpenDocument(root() / "notes.txt");
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{
                  "The file \"" + (root() / "notes.txt").string() + "\" has no valid format.",
                  kNotValid}));
    expectUntouched();
}

// A name that is only "app" or "key", with no dot, has no refused ending and is read as a saved
// game: the first fails as invalid, the second loads.
TEST_F(Documents, AnyOtherNameIsReadAsASavedGame) {
    write(root() / "app", "not a game\n");
    app.Event_OpenDocument(root() / "app");
    EXPECT_EQ(shell.messages, std::vector<std::string>{kNotValid});
    shell.messages.clear();
    app.Event_OpenDocument(game("key"));
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(app.NameDerFirma, "Dent & Co");
}

}  // namespace
