/*
 * Parameterised tests pin down how App reacts to screen size, saved-game names, ship and cannon
 * offers, typed firm names and the toolbar switch methods. Each case sets App fields directly,
 * calls one App method and compares the fields that method must have changed. The app object comes
 * from the EngineTest fixture, and a few cases run startUp first. The last three plain tests check
 * the ship item against the offer, the drop-down texts and the millions shown on the money form.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

struct ScreenCase {
    int64_t width, availableHeight, sizeClass;
};

class SizeClass : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

// The query lambda replaces the platform's main-screen lookup, so WndwSizeAvailableMethod sees the
// case's width and available height instead of the real display.
TEST_P(SizeClass, FollowsTheMainScreen) {
    platform::setMainScreenQuery([] {
        return platform::ScreenSize{GetParam().width, GetParam().availableHeight};
    });
    // 7 is none of the expected classes, so a method that left WndwSize alone would fail every
    // case.
    app.WndwSize = 7;
    app.WndwSizeAvailableMethod();
    EXPECT_EQ(app.WndwSize, GetParam().sizeClass);
}

// The cases sit on both sides of each boundary. Class 1 needs a width above 1024 and an available
// height of at least 628: 1025×627 stays 0 and 1025×628 gives 1. Class 2 needs a width above 1400
// and a height of at least 864. A wide but short screen (2560×600) falls back to 0, so both limits
// must hold.
INSTANTIATE_TEST_SUITE_P(Screens, SizeClass,
                         ::testing::Values(ScreenCase{640, 480, 0}, ScreenCase{1024, 2000, 0},
                                           ScreenCase{1025, 627, 0}, ScreenCase{1025, 628, 1},
                                           ScreenCase{1400, 2000, 1}, ScreenCase{1401, 863, 1},
                                           ScreenCase{1401, 864, 2}, ScreenCase{2560, 1400, 2},
                                           ScreenCase{2560, 600, 0}));

// The saved name before the call, the title expected, and the saved name the call must leave
// behind.
struct TitleCase {
    const char* saved;
    const char* title;
    const char* savedAfter;
};

class Title : public EngineTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Title, ShowsTheSavedGameWithoutItsEnding) {
    app.NameDerFirma = "Jardine";
    app.NameOfSavedGame = GetParam().saved;
    app.SetWndwTitle();
    EXPECT_EQ(app.Hauptfenster.Titel, GetParam().title);
    EXPECT_EQ(app.NameOfSavedGame, GetParam().savedAfter);
    // The firm name goes to Fenstertext0 unchanged.
    EXPECT_EQ(app.Hauptfenster.Fenstertext0, "Jardine");
    // A second call finds the ending and shows the same title.
    app.SetWndwTitle();
    EXPECT_EQ(app.Hauptfenster.Titel, GetParam().title);
    EXPECT_EQ(app.NameOfSavedGame, GetParam().savedAfter);
}

// The endings .qdl and .quendal are recognised in any case ("Trip.QDL" shows 'Trip') and stay on
// the stored name. A name with no ending or another ending ("trip.txt") keeps its whole text in
// the title and gets ".quendal" appended. An empty name shows the bare title without parentheses.
INSTANTIATE_TEST_SUITE_P(
    Names, Title,
    ::testing::Values(TitleCase{"", "Quendal (macOS) Remake", ""},
                      TitleCase{"trip.qdl", "Quendal (macOS) Remake ('trip')", "trip.qdl"},
                      TitleCase{"trip.quendal", "Quendal (macOS) Remake ('trip')", "trip.quendal"},
                      TitleCase{"Trip.QDL", "Quendal (macOS) Remake ('Trip')", "Trip.QDL"},
                      TitleCase{"trip", "Quendal (macOS) Remake ('trip')", "trip.quendal"},
                      TitleCase{"trip.txt", "Quendal (macOS) Remake ('trip.txt')",
                                "trip.txt.quendal"}));

// The two prices, the ship and cannon items before the call, and the state each item must have
// after it.
struct OfferCase {
    int64_t shipPrice, cannonPrice;
    bool shipBefore, cannonBefore;
    bool ship, cannon;
};

class SizeChange : public EngineTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SizeChange, SwitchesOffOnlyTheItemsWhoseOfferIsGone) {
    // startUp runs first; the prices and items set after it are what SetWndwSize sees.
    startUp();
    app.PriceForNewShip = GetParam().shipPrice;
    app.PriceForNewCannon = GetParam().cannonPrice;
    app.Hauptfenster.toolbar.Ship = GetParam().shipBefore;
    app.Hauptfenster.toolbar.Cannon = GetParam().cannonBefore;
    // Place 3 is where SetWndwSize moves to: it ends up in AktuellerOrt, its name "Nagasaki" in
    // Textwert0, and the Bank item is off.
    app.NeuerOrt = 3;
    app.SetWndwSize();
    EXPECT_EQ(app.Hauptfenster.toolbar.Ship, GetParam().ship);
    EXPECT_EQ(app.Hauptfenster.toolbar.Cannon, GetParam().cannon);
    EXPECT_EQ(app.AktuellerOrt, 3);
    EXPECT_EQ(app.Hauptfenster.Textwert0, "Nagasaki");
    EXPECT_FALSE(app.Hauptfenster.toolbar.Bank);
}

// An item stays on only when it was on and its price is nonzero; a nonzero price never switches an
// item on.
INSTANTIATE_TEST_SUITE_P(Offers, SizeChange,
                         ::testing::Values(
                             // A standing ship offer keeps its item although no cannon is offered.
                             OfferCase{5000, 0, true, true, true, false},
                             OfferCase{0, 500, true, true, false, true},
                             OfferCase{0, 0, true, true, false, false},
                             // Nothing is switched on.
                             OfferCase{5000, 500, false, false, false, false}));

struct CleanCase {
    const char* typed;
    const char* kept;
};

class FirmName : public EngineTest, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(FirmName, LosesEveryLineBreakAndControlCharacter) {
    app.Fix_Remove_chr13_Str = GetParam().typed;
    app.RemoveChr13Method();
    EXPECT_EQ(app.Fix_Remove_chr13_Str, GetParam().kept);
}

// Carriage returns, line feeds, tabs, DEL, \x01 and the Unicode line and paragraph separators go.
// Umlauts, the ampersand and the ellipsis stay, so non-ASCII text survives.
INSTANTIATE_TEST_SUITE_P(Texts, FirmName,
                         ::testing::Values(CleanCase{"Jardine\r", "Jardine"},
                                           CleanCase{"Jar\r\rdine", "Jardine"},
                                           CleanCase{"A\nB\tC\x7f"
                                                     "D\x01",
                                                     "ABCD"},
                                           CleanCase{"Ost\u2028indien\u2029", "Ostindien"},
                                           CleanCase{"M\u00fcller & S\u00f6hne \u2026",
                                                     "M\u00fcller & S\u00f6hne \u2026"},
                                           CleanCase{"", ""}));

// A pointer to the switch method, a pointer to the toolbar flag it drives, and that flag's
// expected value after the call.
struct SwitchCase {
    void (App::*method)();
    bool MainWindowModel::Toolbar::*item;
    bool enabled;
};

class ToolbarItem : public EngineTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ToolbarItem, IsSwitchedByItsOwnMethodAlone) {
    // Run from both starting states, so the result cannot simply be the state left from before.
    for (bool before : {true, false}) {
        app.Hauptfenster.toolbar = MainWindowModel::Toolbar{};
        app.Hauptfenster.toolbar.*GetParam().item = before;
        (app.*GetParam().method)();
        (app.*GetParam().method)();
        // expected is a default Toolbar with only the tested item set, so every other item checked
        // below must keep its default value.
        MainWindowModel::Toolbar expected;
        expected.*GetParam().item = GetParam().enabled;
        const MainWindowModel::Toolbar& t = app.Hauptfenster.toolbar;
        EXPECT_EQ(t.*GetParam().item, GetParam().enabled);
        // Buy and Sell must be on after any switch method.
        EXPECT_TRUE(t.Buy && t.Sell);
        for (auto other :
             {&MainWindowModel::Toolbar::Bank, &MainWindowModel::Toolbar::Transfer,
              &MainWindowModel::Toolbar::QTrad, &MainWindowModel::Toolbar::Ship,
              &MainWindowModel::Toolbar::Cannon, &MainWindowModel::Toolbar::ElderMorrek})
            EXPECT_EQ(t.*other, expected.*other);
    }
}

using T = MainWindowModel::Toolbar;
INSTANTIATE_TEST_SUITE_P(
    Methods, ToolbarItem,
    ::testing::Values(SwitchCase{&App::ToolitemShipDisableMethod, &T::Ship, false},
                      // No ship is offered: "enable" switches it off.
                      SwitchCase{&App::ToolitemShipEnableMethod, &T::Ship, false},
                      SwitchCase{&App::ToolitemCannonEnableMethod, &T::Cannon, true},
                      SwitchCase{&App::ToolitemCannonDisableMethod, &T::Cannon, false},
                      SwitchCase{&App::ToolitemQTradEnableMethod, &T::QTrad, true},
                      SwitchCase{&App::ToolitemQTradDisableMethod, &T::QTrad, false},
                      SwitchCase{&App::ToolitemBankEnableMethod, &T::Bank, true},
                      SwitchCase{&App::ToolitemBankDisableMethod, &T::Bank, false},
                      SwitchCase{&App::ToolitemTransferEnableMethod, &T::Transfer, true},
                      SwitchCase{&App::ToolitemTransferDisableMethod, &T::Transfer, false},
                      SwitchCase{&App::ToolitemElderMorrekEnableMethod, &T::ElderMorrek, true},
                      SwitchCase{&App::ToolitemElderMorrekDisableMethod, &T::ElderMorrek, false}));

// Enable follows PriceForNewShip each time: price 1 switches Ship on, and a later call with price
// 0 switches it off again.
TEST_F(EngineTest, TheShipItemFollowsTheOfferWhenEnabled) {
    app.PriceForNewShip = 1;
    app.ToolitemShipEnableMethod();
    EXPECT_TRUE(app.Hauptfenster.toolbar.Ship);
    app.PriceForNewShip = 0;
    app.ToolitemShipEnableMethod();
    EXPECT_FALSE(app.Hauptfenster.toolbar.Ship);
}

TEST_F(EngineTest, TheDropDownTextsAreBuiltOnce) {
    app.SetDropdownMenuText();
    // Copied into a vector<string> so it can be compared with one literal. The order counts: the
    // four single goods first, then multiple choice.
    const std::vector<std::string> texts(app.BuyMerchandiseText.begin(),
                                         app.BuyMerchandiseText.end());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Opium only\u2026", "Silk only\u2026", "Arms only\u2026",
                                        "General Cargo only\u2026", "Multiple choice\u2026"}));
}

TEST_F(EngineTest, TheMoneyFormCountsMillionsExactly) {
    // 999999999999999999 divided by one million is 999999999999, remainder 999999. The expected
    // text keeps the quotient and drops the remainder, so rounding to the nearest million would
    // show 1000000000000 and fail.
    app.Zahlen(0) = 999999999999999999;
    app.aktualisieren();
    EXPECT_EQ(app.Hauptfenster.Zahlentext(0), "999999999999 Million");
}

}  // namespace
