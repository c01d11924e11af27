/*
 * Tests the leave-port sheet with real widgets. The tests cover its size and control rectangles
 * for each WndwSize class, its texts, child order and localisation, tile selection by mouse press,
 * and whole departures. For departures the scripted Player presses a tile and OK, Cancel, Return
 * or Escape once the sheet's modal loop runs. The sailing tests script the random draws for a
 * quiet voyage and arrival, call ShowLeavePortWndw, then check that every draw was used and how
 * the game state ended.
 */
#include <array>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "VoyageTestSupport.h"
#include "texts/Localization.h"
#include "voyage/LeavePort.h"
#include "voyage/PortTile.h"

namespace {

using voyage_test::VoyageWindowTest;

// columns holds the x of the three tile columns, rows the y of the three tile rows, and tile the
// size of every NeuerOrt tile.
struct LayoutCase {
    int64_t wndwSize;
    QSize window;
    std::array<int, 3> columns;
    std::array<int, 3> rows;
    QSize tile;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "WndwSize " << c.wndwSize;
}

class Layout : public VoyageWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, EveryControlEndsAtItsRectangleForTheSizeClass) {
    const LayoutCase& c = GetParam();
    portState();
    app.WndwSize = c.wndwSize;
    LeavePort& sheet = LeavePort::instance();

    const int w = c.window.width();
    const int h = c.window.height();
    EXPECT_EQ(sheet.size(), c.window);
    // Texts and buttons are placed relative to the window size; for class 0 (456 by 204) the texts
    // are 416 wide, OK sits at (338, 164) and Cancel at (228, 164).
    EXPECT_EQ(sheet.LeaveportText(0).geometry(), QRect(20, 14, w - 40, 20));
    EXPECT_EQ(sheet.LeaveportText(1).geometry(), QRect(20, 46, w - 40, 20));
    EXPECT_EQ(sheet.QuitTradingButton(0).geometry(), QRect(w - 118, h - 40, 98, 20));
    EXPECT_EQ(sheet.QuitTradingButton(1).geometry(), QRect(w - 228, h - 40, 98, 20));
    for (int n = 0; n < 7; ++n) {
        // Tile n goes to column n % 3 and row n / 3, so tiles 0 to 5 fill two rows and tile 6
        // starts the third; for class 1, tile 4 lands at (182, 126).
        const QRect expected(QPoint(c.columns[static_cast<std::size_t>(n % 3)],
                                    c.rows[static_cast<std::size_t>(n / 3)]),
                             c.tile);
        EXPECT_EQ(sheet.NeuerOrt(n).geometry(), expected) << "NeuerOrt" << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizeClasses, Layout,
    ::testing::Values(
        LayoutCase{0, {456, 204}, {20, 162, 304}, {72, 106, 140}, {130, 28}},
        LayoutCase{1, {514, 214}, {20, 182, 344}, {86, 126, 166}, {150, 28}},
        LayoutCase{2, {605, 280}, {20, 212, 405}, {94, 142, 190}, {180, 36}},
        // Any other class keeps the built size, with the tiles lined up on the anchors.
        LayoutCase{3, {605, 230}, {20, 212, 405}, {78, 126, 174}, {180, 36}},
        LayoutCase{-1, {605, 230}, {20, 212, 405}, {78, 126, 174}, {180, 36}}));

TEST_F(VoyageWindowTest, LeavePortIsBuiltWithItsTextsInOrder) {
    portState();
    LeavePort& sheet = LeavePort::instance();
    EXPECT_EQ(sheet.windowTitle(), QString("Quit Trading"));
    EXPECT_EQ(sheet.LeaveportText(0).text(), QString("Quendal, where do you want to go?"));
    EXPECT_TRUE(sheet.LeaveportText(0).font().bold());
    EXPECT_EQ(sheet.LeaveportText(1).text(), QString("Please choose a destination port:"));
    EXPECT_FALSE(sheet.LeaveportText(1).font().bold());
    EXPECT_EQ(sheet.QuitTradingButton(0).text(), QString("OK"));
    EXPECT_EQ(sheet.QuitTradingButton(1).text(), QString("Cancel"));
    EXPECT_EQ(sheet.defaultButton(), &sheet.QuitTradingButton(0));
    EXPECT_EQ(sheet.cancelButton(), &sheet.QuitTradingButton(1));
    EXPECT_EQ(sheet.Hafen, 0);

    QStringList order;
    // Collects only widget children, in the order children() lists them.
    for (QObject* child : sheet.children())
        if (child->isWidgetType()) order << child->objectName();
    EXPECT_EQ(order,
              (QStringList{"QuitTradingButton(0)", "QuitTradingButton(1)", "LeaveportText(1)",
                           "LeaveportText(0)", "NeuerOrt0", "NeuerOrt1", "NeuerOrt2", "NeuerOrt3",
                           "NeuerOrt4", "NeuerOrt5", "NeuerOrt6"}));
    // No tile may take keyboard focus.
    for (int n = 0; n < 7; ++n) EXPECT_EQ(sheet.NeuerOrt(n).focusPolicy(), Qt::NoFocus);
}

TEST_F(VoyageWindowTest, LeavePortOKStaysEnglishInGerman) {
    portState();
    // The language is switched back at the end; EXPECT failures do not abort, so the reset still
    // runs for later tests.
    texts::setActiveLanguage("german");
    LeavePort& sheet = LeavePort::instance();
    EXPECT_EQ(sheet.windowTitle(), QString("Handel beenden"));
    EXPECT_EQ(sheet.LeaveportText(0).text(), QString("Quendal, wohin wollt Ihr segeln?"));
    EXPECT_EQ(sheet.QuitTradingButton(1).text(), QString("Abbrechen"));
    EXPECT_EQ(sheet.QuitTradingButton(0).text(), QString("OK"));
    texts::setActiveLanguage("english");
}

TEST_F(VoyageWindowTest, APressAnywhereOnATileSelectsItsPort) {
    portState();
    LeavePort& sheet = LeavePort::instance();
    const QSize tile = sheet.NeuerOrt(3).size();
    // A press at the tile's top-left pixel and one at its bottom-right pixel both select.
    QTest::mouseClick(&sheet.NeuerOrt(3), Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(sheet.Hafen, 3);
    QTest::mouseClick(&sheet.NeuerOrt(5), Qt::LeftButton, {},
                      QPoint(tile.width() - 1, tile.height() - 1));
    EXPECT_EQ(sheet.Hafen, 5);
    // Pressing the selected tile again keeps it selected.
    QTest::mouseClick(&sheet.NeuerOrt(5), Qt::LeftButton);
    EXPECT_EQ(sheet.Hafen, 5);
}

// What the voyage finds when it starts, read at its first step.
struct AtSailing {
    // The defaults are the opposite of what the test expects, so a missed capture fails the
    // checks.
    bool seen = false;
    int64_t neuerOrt = -1;
    std::string report;
    bool departureItem = true;
    bool sheetOpen = true;
};

TEST_F(VoyageWindowTest, OKHandsTheVoyageTheChosenPortAndTheDepartureLine) {
    portState();
    AtSailing at;
    // The main-screen query serves as a hook run at the voyage's first step. The seen flag keeps
    // only that first call's state.
    platform::setMainScreenQuery([&] {
        if (!at.seen) {
            at = {true, app.NeuerOrt, app.Hauptfenster.CompradorText,
                  app.Hauptfenster.toolbar.QTrad, LeavePort::find() != nullptr};
        }
        return platform::ScreenSize{1024, 768};
    });
    const int64_t month = app.PlayedMonth;
    std::vector<double> draws = quendal_test::quietVoyage();
    for (double d : quendal_test::quietArrival()) draws.push_back(d);
    script(draws);
    // Tile 3 pressed, then OK by mouse.
    player.departures.push_back({3});

    app.ShowLeavePortWndw();
    ASSERT_TRUE(at.seen);
    EXPECT_EQ(at.neuerOrt, 3);
    // portState leaves the ship at home, so the departure line names Hong Kong.
    EXPECT_EQ(at.report, "Leaving Hong Kong");
    EXPECT_FALSE(at.departureItem);
    EXPECT_FALSE(at.sheetOpen);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.AktuellerOrt, 3);
    EXPECT_EQ(app.PlayedMonth, month + 1);
    EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);
    EXPECT_EQ(windows.shown, std::vector<Window>{Window::LeavePort});
}

// No tile is pressed and Return confirms, so the sheet's starting Hafen of 0 is used while the
// ship already lies at 0.
TEST_F(VoyageWindowTest, ReturnAtOnceSailsHomeEvenFromHome) {
    portState();
    app.ShipStatus = 100;
    std::vector<double> draws = quendal_test::quietVoyage();
    for (double d : quendal_test::quietHongKongArrival()) draws.push_back(d);
    script(draws);
    // tile -1 presses no tile, ok true, and byKey true sends Return.
    player.departures.push_back({-1, true, true});
    player.answers.push_back({});
    const int64_t month = app.PlayedMonth;

    app.ShowLeavePortWndw();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.AktuellerOrt, 0);
    EXPECT_EQ(app.PlayedMonth, month + 1);
    // The arrival at home asks question 1 once; the empty answer pushed above replies to it.
    EXPECT_EQ(player.asked, std::vector<int64_t>{1});
    EXPECT_TRUE(windows.eventMessages.empty());  // no already-here refusal
}

class CancelLeavePort : public VoyageWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CancelLeavePort, LeavesEverythingAsItWasAndTheNextOpeningStartsAtHongKong) {
    portState();
    app.Nachricht = 16;
    app.NeuerOrt = 0;
    const std::string report = app.Hauptfenster.CompradorText;
    const int64_t month = app.PlayedMonth;
    // The parameter picks Escape (true) or the Cancel button (false) after tile 5 was pressed.
    player.departures.push_back({5, false, GetParam()});
    app.ShowLeavePortWndw();
    EXPECT_EQ(app.NeuerOrt, 0);
    EXPECT_EQ(app.Nachricht, 16);
    EXPECT_EQ(app.Hauptfenster.CompradorText, report);
    EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);
    EXPECT_EQ(app.PlayedMonth, month);
    EXPECT_EQ(LeavePort::find(), nullptr);
    // instance() gives the sheet a later opening would use; its selection must be back at 0
    // despite the press on tile 5.
    EXPECT_EQ(LeavePort::instance().Hafen, 0);
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndEscape, CancelLeavePort, ::testing::Bool());

TEST_F(VoyageWindowTest, AnOverloadedShipDoesNotSailFromTheSheet) {
    portState();
    app.IsOverload = true;
    app.Nachricht = 16;
    const std::string report = app.Hauptfenster.CompradorText;
    player.departures.push_back({2});
    app.ShowLeavePortWndw();
    // The overload refusal must be the only plain message, with the report line left as it was.
    EXPECT_EQ(windows.messages, std::vector<std::string>{"Your ship is overloaded, Quendal!"});
    EXPECT_EQ(app.AktuellerOrt, 0);
    EXPECT_EQ(app.Nachricht, 16);
    EXPECT_EQ(app.Hauptfenster.CompradorText, report);
    EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);
    EXPECT_EQ(LeavePort::find(), nullptr);
}

}  // namespace
