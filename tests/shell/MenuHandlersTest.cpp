/*
 * Tests the menu handlers of App through the engine fixture, which records the windows shown, the
 * messages and the questions the handlers raise. Each test starts from the same quiet game and
 * calls one handler. It then compares the shell's records and a few App fields with the expected
 * outcome. The parameterised Command suite covers every command index of _ChoosenCMdMenu_Action,
 * including both out-of-range sides. The other tests cover booking a purchase, the cannon guard's
 * hold figure, the bank's title refresh, retiring, the file and window menus, and the binding of
 * handlers to menu items by name.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;
using quendal_test::ProcessEnded;

// A game in Hong Kong with nothing aboard, nothing stored and no money.
class MenuHandlers : public EngineTest {
  protected:
    // Runs before every test. It zeroes the money entries, gives a 60-unit hold at full repair
    // with no overload, and empties the shell's records so each test sees only the calls it makes
    // itself.
    void SetUp() override {
        newQuietGame();
        // Six entries, 0 through 5, are zeroed. The cases below set only 0, 1 and 2, and the case
        // labels treat Zahlen(0) as cash and Zahlen(2) as a balance.
        for (int64_t i = 0; i <= 5; ++i) app.Zahlen(i) = 0;
        // 60 is the hold that the cannon cases count against: 60 less 5 cargo leaves 55.
        app.ShipsHold = 60;
        // Status 100 is the "repair at 100" case, which opens ReparaturfensterKlein.
        app.ShipStatus = 100;
        app.IsOverload = false;
        shell.shown.clear();
        shell.messages.clear();
        shell.questions.clear();
    }
};

// One row of the command table. It holds a label, the index passed to _ChoosenCMdMenu_Action, a
// setup run on the app before the call, and at most one expected message and one expected window.
struct CommandCase {
    const char* what;
    // Values 1 to 9 are commands. 10 and -1 are the out-of-range rows, and 0 (retire) is tested
    // separately because it asks a question.
    int64_t index;
    // Runs after SetUp, so it only needs to change what differs from the empty Hong Kong game.
    std::function<void(App&)> state;
    const char* message;           // the guard's message, or nullptr
    std::optional<Window> window;  // the window opened
    bool option = false;           // the Option key held
};

// Combines the quiet-game fixture with gtest's parameter access, so each CommandCase runs on a
// fresh game.
class Command : public MenuHandlers, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Command, RefusesWithItsMessageOrOpensItsWindowAndAlwaysRefreshes) {
    const CommandCase& c = GetParam();
    // Applies the row's state first, so the guard sees it when the handler runs.
    c.state(app);
    // The Option key changes which window commands 8 and 9 open.
    optionKey = c.option;
    // Sarokin and the repaint count are read before the call, because the test requires both to
    // grow on every path, refused or not.
    const int64_t sarokin = app.Sarokin;
    const int64_t repaints = app.Hauptfenster.Repaints;

    // Every row, including the unknown indexes, expects false from the handler.
    EXPECT_FALSE(app._ChoosenCMdMenu_Action(c.index));

    // The messages were cleared in SetUp, so a refused command must add exactly its one guard text
    // and an accepted one must add none.
    EXPECT_EQ(shell.messages,
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    // At most one window may open. A refusal and an unknown index both open none.
    EXPECT_EQ(shell.shown, c.window ? std::vector<Window>{*c.window} : std::vector<Window>{});
    // The refresh runs even after a refusal or an unknown index, which is why both counters are
    // required to increase.
    EXPECT_GT(app.Hauptfenster.Repaints, repaints);
    EXPECT_GT(app.Sarokin, sarokin);
}

// Setup for rows that rely on SetUp's state alone.
void nothing(App&) {}

INSTANTIATE_TEST_SUITE_P(
    Guards, Command,
    ::testing::Values(
        CommandCase{"buy without cash", 1, nothing, "You can afford nothing.", {}},
        CommandCase{"buy", 1, [](App& a) { a.Zahlen(0) = 1; }, nullptr, Window::KaufFenster},
        CommandCase{"sell with nothing", 2, nothing, "You've noth' to sell.", {}},
        CommandCase{"sell stored goods away from Hong Kong",
                    2,
                    [](App& a) {
                        // Moving to place 3 makes the 40 stored goods no longer count as something
                        // to sell. The next row keeps place 0 and opens VerkaufsFenster with the
                        // same stock.
                        a.AktuellerOrt = 3;
                        // Statistik1 holds stored goods in these rows. The transfer row also
                        // counts Statistik1 as cargo to move.
                        a.Statistik1(2) = 40;
                    },
                    "You've noth' to sell.",
                    {}},
        CommandCase{"sell stored goods in Hong Kong", 2, [](App& a) { a.Statistik1(2) = 40; },
                    nullptr, Window::VerkaufsFenster},
        CommandCase{"bank without money", 3, nothing, "You have no cash, Quendal.", {}},
        CommandCase{"bank with a balance only", 3, [](App& a) { a.Zahlen(2) = 5; }, nullptr,
                    Window::BankBesuchen},
        CommandCase{"transfer without cargo", 4, nothing, "You have no cargo, Quendal.", {}},
        CommandCase{"transfer of stored goods", 4, [](App& a) { a.Statistik1(3) = 1; }, nullptr,
                    Window::TransferCargoWindow},
        CommandCase{"sail overloaded",
                    5,
                    [](App& a) { a.IsOverload = true; },
                    "Your ship is overloaded, Quendal!",
                    {}},
        CommandCase{"sail", 5, nothing, nullptr, Window::LeavePort},
        CommandCase{"ship", 6, nothing, nullptr, Window::BuyShipWindow},
        // The guns' own room is not counted: 60 - 5 cargo leaves 55.
        CommandCase{"cannon, guns not counted", 7,
                    [](App& a) {
                        // Only the cargo is counted against the hold: 60 less Statistik0(0)'s 5
                        // leaves 55, so the cannon window opens. The 5 in Zahlen(1) is left out.
                        a.Zahlen(1) = 5;
                        // In the next row, 51 cargo in Statistik0(1) leaves 9 of 60, and the guard
                        // refuses with its overburdened message.
                        a.Statistik0(0) = 5;
                    },
                    nullptr, Window::BuyCannonWindow},
        CommandCase{"cannon without room",
                    7,
                    [](App& a) { a.Statistik0(1) = 51; },
                    "Your ship would be overburdened, Quendal!",
                    {}},
        CommandCase{"repair at 98", 8, [](App& a) { a.ShipStatus = 98; }, nullptr,
                    Window::ReparaturFenster},
        CommandCase{"repair at 99", 8, [](App& a) { a.ShipStatus = 99; }, nullptr,
                    Window::ReparaturfensterKlein},
        CommandCase{"repair at 100", 8, nothing, nullptr, Window::ReparaturfensterKlein},
        CommandCase{"repair with Option", 8, nothing, nullptr, Window::SchiffDestr, true},
        CommandCase{"moneylender", 9, nothing, nullptr, Window::ElderMorrekFenster1Slider},
        CommandCase{"moneylender with Option", 9, nothing, nullptr,
                    Window::ElderMorrekFenster2Slider, true},
        CommandCase{"no such command", 10, nothing, nullptr, {}},
        CommandCase{"no such command below", -1, nothing, nullptr, {}}));

// Stock sits at goods 0 (aboard) and 1 (stored). The handler must preselect index 1, the last with
// stock, and clear the transcargo flag on the way.
TEST_F(MenuHandlers, TransferPreselectsTheLastGoodWithStock) {
    app.Statistik0(0) = 3;
    app.Statistik1(1) = 4;
    // Set beforehand so that the test can see the handler clear it.
    app.transcargo = true;
    app._ChoosenCMdMenu_Action(4);
    EXPECT_EQ(app.ToDealWith, 1);
    EXPECT_FALSE(app.transcargo);
}

// The purchase is booked only when the sheet leaves au set. The first pass fills Handel(1) without
// au and must change neither cash nor stock.
TEST_F(MenuHandlers, BuyBooksOnlyAConfirmedSheet) {
    app.Zahlen(0) = 10000;
    app.Preise(1) = 100;
    // The onShow hook runs as KaufFenster is shown, filling the sheet as the player would before
    // the handler goes on.
    shell.onShow[Window::KaufFenster] = [&] { app.Handel(1) = 3; };
    app._ChoosenCMdMenu_Action(1);
    EXPECT_EQ(app.Zahlen(0), 10000);
    EXPECT_EQ(app.Statistik0(1), 0);

    shell.onShow[Window::KaufFenster] = [&] {
        app.Handel(1) = 3;
        app.au = true;
    };
    // With au set, 3 units at price 100 cost 300: cash 10000 becomes 9700, and Statistik0(1) gains
    // the 3.
    app._ChoosenCMdMenu_Action(1);
    EXPECT_EQ(app.Zahlen(0), 9700);
    EXPECT_EQ(app.Statistik0(1), 3);
}

// Same state as the "cannon, guns not counted" row. After the whole call, including the refresh,
// ShipBelegt still reads 55: the hold of 60 less 5 cargo.
TEST_F(MenuHandlers, TheCannonGuardsCargoOnlyHoldLastsUntilTheRefresh) {
    app.Zahlen(1) = 5;
    app.Statistik0(0) = 5;
    app._ChoosenCMdMenu_Action(7);
    EXPECT_EQ(app.ShipBelegt, 55);
}

// Command 3 with cash renames the main window from NameOfSavedGame before the bank opens. The
// title format is checked literally.
TEST_F(MenuHandlers, TheBankRefreshesTheWindowSizeFirst) {
    app.Zahlen(0) = 5;
    app.NameOfSavedGame = "Jardine";
    app._ChoosenCMdMenu_Action(3);
    EXPECT_EQ(app.Hauptfenster.Titel, "Quendal (macOS) Remake ('Jardine')");
}

// No answer is set for question 3, so it is answered with cancel. The handler must ask exactly
// once and return without ending the process.
TEST_F(MenuHandlers, RetireAnsweredWithCancelGoesOn) {
    app._ChoosenCMdMenu_Action(0);
    EXPECT_EQ(shell.questions, std::vector<int64_t>{3});
}

// Answering question 3 with true ends the process with status 0, seen as a ProcessEnded exception.
// Only question 3 is asked, so no second quit question follows.
TEST_F(MenuHandlers, RetireConfirmedQuitsWithoutTheQuitQuestion) {
    shell.answers[3] = true;
    app.PlayedYears = 5;
    // n is a scratch value; 0 here makes sure it plays no part in the confirmation.
    app.n = 0;
    // If the handler returns instead of exiting, FAIL reports it and the catch is never reached.
    try {
        app._ChoosenCMdMenu_Action(0);
        FAIL() << "the process goes on";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_EQ(shell.questions, std::vector<int64_t>{3});
}

// aktualisieren with the ship at 10 % leaves n at 10. Retire must still only ask question 3 and go
// on, since the cancel answer is what counts.
TEST_F(MenuHandlers, RetireReadsTheAnswerNotTheScratchValue) {
    // A ship at 10 % left n at 10 once: that is no confirmation.
    app.ShipStatus = 10;
    app.aktualisieren();
    ASSERT_EQ(app.n, 10);
    app._ChoosenCMdMenu_Action(0);
    EXPECT_EQ(shell.questions, std::vector<int64_t>{3});
}

// Each call flips PagePanel1 between 0 and 1, starting from 1.
TEST_F(MenuHandlers, TheReportToggleSwitchesBetweenThePages) {
    app.Hauptfenster.PagePanel1 = 1;
    app._HideCompradorMenuitem_Action();
    EXPECT_EQ(app.Hauptfenster.PagePanel1, 0);
    app._HideCompradorMenuitem_Action();
    EXPECT_EQ(app.Hauptfenster.PagePanel1, 1);
}

// Index 0 shows NeuesSpielFenster640 first. Only the first shown window is checked, since more may
// follow.
TEST_F(MenuHandlers, NewStartsAGameOrTheAntiquityGame) {
    app._FileNewMenu_Action(0);
    ASSERT_FALSE(shell.shown.empty());
    EXPECT_EQ(shell.shown.front(), Window::NeuesSpielFenster640);

    shell.shown.clear();
    // Index 1 must reset the page to 0 before it shows ZebulorStartfenster and nothing else.
    app.Hauptfenster.PagePanel1 = 1;
    app._FileNewMenu_Action(1);
    EXPECT_EQ(app.Hauptfenster.PagePanel1, 0);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::ZebulorStartfenster});
}

// The screen query reports 1600x1000, and the handler stores size class 2 in WndwSize before
// opening the browser in "Save" mode.
TEST_F(MenuHandlers, SaveOpensTheBrowserForSavingAtTheCurrentSize) {
    platform::setMainScreenQuery([] { return platform::ScreenSize{1600, 1000}; });
    app._FilesaveMenu_Action();
    EXPECT_TRUE(app.AboutToSaveaGame);
    EXPECT_EQ(app.SaveGameWndType, "Save");
    EXPECT_EQ(app.WndwSize, 2);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::SaveGamesWndw});
}

// Both file-dialog items must clear AboutToSaveaGame, set beforehand, so that the save-slot
// browser is not left in saving mode.
TEST_F(MenuHandlers, ImportAndExportUseTheFileDialogsNotASlot) {
    app.AboutToSaveaGame = true;
    app._FileImportMenuitem_Action();
    EXPECT_FALSE(app.AboutToSaveaGame);
    app.AboutToSaveaGame = true;
    app._FileExportMenuitem_Action();
    EXPECT_FALSE(app.AboutToSaveaGame);
}

// The modal preferences are recorded in shell.shown. Help and About go to shell.windows in call
// order, and the readme item returns false.
TEST_F(MenuHandlers, PreferencesAreModalHelpAndAboutAreNot) {
    app._Voreinstellungsmenu_Action();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::Voreinstellungen});
    app._HelpQuendalMenu_Action();
    app._HilfeOriginalMenu_Action();
    app._HilfeGeldgeberMenu_Action();
    app._AppleAbout_Action();
    EXPECT_EQ(shell.windows,
              (std::vector<Window>{Window::Hilfefenster, Window::HilfeOriginalFenster,
                                   Window::HilfeGeldgeberFenster, Window::AboutWindow}));
    EXPECT_FALSE(app._HelpReadmeMenu_Action());
}

// One row of the window-menu table: the App handler as a member pointer, the window titles the
// shell reports as open, and the windows expected to be brought forward.
struct FrontCase {
    bool (App::*handler)();
    std::vector<std::string> titles;
    std::vector<Window> shown;
};

class WindowMenuHandler : public MenuHandlers, public ::testing::WithParamInterface<FrontCase> {};

// Fills the shell's open titles before the handler runs, since the handler matches against them.
TEST_P(WindowMenuHandler, BringsAWindowOfItsTitleToTheFront) {
    shell.openTitles = GetParam().titles;
    // Every window-menu handler is expected to return false.
    EXPECT_FALSE((app.*GetParam().handler)());
    EXPECT_EQ(shell.windows, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, WindowMenuHandler,
    ::testing::Values(
        FrontCase{&App::_WndwMainItem_Action, {"Quendal (macOS) Remake ('x')"}, {Window::Fenster1}},
        FrontCase{&App::_WndwAboutItem_Action, {"Quendal (macOS) Remake"}, {}},
        FrontCase{&App::_WndwAboutItem_Action, {"about quendal"}, {Window::AboutWindow}},
        // Whole titles count here, unlike in the enabling pass.
        FrontCase{&App::_WndwPrefsItem_Action, {"Prefer"}, {}},
        FrontCase{
            &App::_WndwPrefsItem_Action, {"Preferences (Quendal)"}, {Window::Voreinstellungen}},
        FrontCase{
            &App::_WndwOrigItem_Action, {"Original Instructions"}, {Window::HilfeOriginalFenster}},
        FrontCase{
            &App::_WndwGeldgeberItem_Action, {"Money Lender Bug"}, {Window::HilfeGeldgeberFenster}},
        FrontCase{&App::_WndwHintsItem_Action, {"Hints about Quendal"}, {Window::Hilfefenster}},
        // The annual report shares the title: the message window is shown, once per match.
        FrontCase{&App::_WndwZebMsgItem_Action,
                  {"O Nefrak!", "O Nefrak!"},
                  {Window::ZebMsgfenster, Window::ZebMsgfenster}},
        // Nothing else opens the commands window: the item opens it, open or not.
        FrontCase{&App::_WndwCommandsItem_Action, {}, {Window::CommandsWindow}},
        FrontCase{&App::_WndwCommandsItem_Action, {"Commands"}, {Window::CommandsWindow}}));

// Binds the handlers to a real Menu and checks the resulting name map. It must hold exactly 21
// names, none of the four standard items, and only names that are items of the bar.
TEST_F(MenuHandlers, TheBindingReachesEveryHandlerByItemName) {
    Menu menu;
    // The binding reads the bar through app.MenuBar, so the menu must be attached before
    // _ApplicationAddMenuHandlers runs.
    app.MenuBar = &menu;
    _ApplicationAddMenuHandlers();
    std::vector<std::string> bound;
    for (const auto& [name, handler] : app.MenuHandlers) bound.push_back(name);
    EXPECT_EQ(bound.size(), 21u);
    for (const char* name : {"FileQuitMenu", "FileCloseMenu", "EditCopy", "EditMenu"})
        EXPECT_EQ(app.MenuHandlers.count(name), 0u) << name;
    // Every bound name is an item of the bar.
    for (const std::string& name : bound) {
        // A linear search over the bar's items, matched by MenuItem::Name.
        const bool onBar = std::any_of(menu.items().begin(), menu.items().end(),
                                       [&](const MenuItem& entry) { return entry.Name == name; });
        EXPECT_TRUE(onBar) << name;
    }

    // The bound entries take one integer. Index 3 with no cash reaches the bank guard, which shows
    // that the map calls the real command handler.
    app.MenuHandlers.at("ChoosenCMdMenu")(3);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You have no cash, Quendal."});
    app.MenuHandlers.at("FileNewMenu")(1);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::ZebulorStartfenster});
    app.AboutToSaveaGame = true;
    // Export takes the argument too, here 0, and still clears AboutToSaveaGame.
    app.MenuHandlers.at("FileExportMenuitem")(0);
    EXPECT_FALSE(app.AboutToSaveaGame);
}

}  // namespace
