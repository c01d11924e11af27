/*
 * Drives the saved-games browser window through the shared fixture and checks what the player
 * sees: its geometry for each size class, the texts and buttons its Save or Load mode sets, and
 * how the slot scan enables tiles. It also covers switching between the two slot folders, saving
 * and loading through the buttons, how a failure is reported and how the keyboard returns
 * afterwards, tile descriptions with their font fitting, and the name field handler. Each test
 * sets the app state first and then opens the window with open(mode), which stores the mode in
 * SaveGameWndType before calling instance(). It then acts through clicks and keys and reads back
 * widgets and app fields.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <array>

#include "SavedGamesFixture.h"
#include "platform/core/Environment.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/MessageBox.h"
#include "savedgames/BrowserLayout.h"
#include "shell/Pictures.h"
#include "support/Keyboard.h"
#include "texts/Localization.h"

namespace {

namespace fs = std::filesystem;
using savedgames_test::SavedGamesTest;

// One row per WndwSize class gives the expected window size, the left edge of each of the three
// tile columns, the top of the upper row, the picture size, the name field height and its font
// pixel size.
struct SizeCase {
    int64_t wndwSize;
    QSize window;
    std::array<int, 3> columns;
    int top;
    QSize picture;
    int fieldHeight;
    int fontSize;
};

// Gives gtest a short label for a failing parameter instead of a byte dump of the struct.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << "WndwSize " << c.wndwSize;
}

class Sizes : public SavedGamesTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Sizes, TheSheetTilesAndFieldsTakeTheSizeClassesGeometry) {
    const SizeCase& c = GetParam();
    // The size class must be set before open(), because the window takes its geometry when it is
    // built.
    app.WndwSize = c.wndwSize;
    SaveGamesWndw& w = open("Save");
    const int W = c.window.width();
    const int H = c.window.height();
    EXPECT_EQ(w.size(), c.window);
    // The buttons are anchored to the right and bottom edges: in the 526x312 class, Save sits at
    // (412, 272) and Cancel at (320, 272).
    EXPECT_EQ(w.SaveGameBtn(0).geometry(), QRect(W - 114, H - 40, 94, 20));
    EXPECT_EQ(w.SaveGameBtn(1).geometry(), QRect(W - 206, H - 40, 80, 20));
    EXPECT_EQ(w.Label1(0).geometry(), QRect(20, 20, W - 40, 20));
    // The second label starts 32 px below the first and is 2 px wider than it.
    EXPECT_EQ(w.Label1(1).geometry(), QRect(20, 52, W - 38, 20));
    EXPECT_EQ(w.SegmentedButton1().pos(), QPoint(20, H - 44));
    // A tile is 10 px larger than its picture in each dimension, so a 144x74 picture gives a
    // 154x84 tile.
    const QSize tile = c.picture + QSize(10, 10);
    // The lower row starts below the upper tile, less the one row it shares with its field, then
    // below the field and a 20 px gap: 20 + 84 - 1 + 22 + 20 = 145 in the smallest class.
    const int lowerTop = c.top + tile.height() - 1 + c.fieldHeight + 20;
    for (int k = 0; k < 6; ++k) {
        // k % 3 picks the column and k < 3 the row, so slots 0 to 2 form the upper row and slots 3
        // to 5 the lower row.
        const int left = c.columns[static_cast<std::size_t>(k % 3)];
        const int top = k < 3 ? c.top : lowerTop;
        EXPECT_EQ(w.Canvas(k).geometry(), QRect(QPoint(left, top), tile)) << "Canvas" << k;
        // A name field hangs under its tile, overlapping the tile's last pixel row and taking the
        // tile's full width.
        EXPECT_EQ(w.SgField(k).geometry(),
                  QRect(left, top + tile.height() - 1, tile.width(), c.fieldHeight))
            << "SgField" << k;
        EXPECT_EQ(w.SgField(k).font().pixelSize(), c.fontSize);
    }
}

// Class 3 is not one of the three known classes, so it takes the small sheet's sizes and columns
// but puts its upper row at 84, below the labels.
INSTANTIATE_TEST_SUITE_P(
    SizeClasses, Sizes,
    ::testing::Values(SizeCase{0, {526, 312}, {20, 186, 352}, 20, {144, 74}, 22, 12},
                      SizeCase{1, {799, 480}, {20, 277, 534}, 84, {234, 120}, 28, 18},
                      SizeCase{2, {1096, 603}, {20, 376, 732}, 84, {325, 167}, 40, 24},
                      // Any other class: the small sheet, but the upper row below the labels.
                      SizeCase{3, {526, 312}, {20, 186, 352}, 84, {144, 74}, 22, 12}));

// Worked example for class 0: tile 0 is 154x84 at (20, 20), and its field top is 20 + 84 - 1 =
// 103. Field 5 lies at column 352 and row 145 + 84 - 1 = 228. The large picture's logical size is
// checked against class 2's 325x167 picture.
TEST(BrowserLayout, The640LayoutMatchesItsWorkedExample) {
    const auto g = savedgames::browserGeometry(0, {144, 74});
    EXPECT_EQ(g.tiles[0], QRect(20, 20, 154, 84));
    EXPECT_EQ(g.fields[0].top(), 103);
    EXPECT_EQ(g.tiles[3].top(), 145);
    EXPECT_EQ(g.fields[5], QRect(352, 228, 154, 22));
    EXPECT_EQ(Pictures::logicalSize(Pictures::SavedGmsBg325Bright()), QSize(325, 167));
}

using Browser = SavedGamesTest;

TEST_F(Browser, TheModeSetsTheTextsAndIsKeptFromTheOpening) {
    runningGame();
    // The slot selected in the app is copied into PrefsSelectedSlot when the window opens.
    app.SelectedSlot = 3;
    SaveGamesWndw& save = open("Save");
    EXPECT_EQ(save.windowTitle(), "Saved games");
    EXPECT_EQ(save.PrefsSelectedSlot, 3);
    EXPECT_EQ(save.SaveGameBtn(0).text(), "Save");
    EXPECT_EQ(save.SaveGameBtn(1).text(), "Cancel");
    EXPECT_EQ(save.Label1(0).text(), "Save the current game to a slot below:");
    EXPECT_EQ(save.Label1(1).text(),
              "Select a game slot and click the 'Save' button to save the game into.");
    EXPECT_TRUE(save.Label1(0).font().bold());
    // Cancel is the Escape button and there is no default button, so Return never saves by itself;
    // the window has no close box, and the folder choice is hidden while saving.
    EXPECT_EQ(save.cancelButton(), &save.SaveGameBtn(1));
    EXPECT_EQ(save.defaultButton(), nullptr);
    EXPECT_FALSE(save.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(save.SegmentedButton1().isHidden());
    // The tab order: the buttons, the name fields by slot, the folder choice.
    QWidget* next = &save.SaveGameBtn(0);
    QStringList order;
    // Walks eight steps of the focus chain from the Save button and keeps only the widgets that
    // take Tab focus; only the first four of these are compared.
    for (int i = 0; i < 8; ++i, next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) order << next->objectName();
    EXPECT_EQ(order.mid(0, 4),
              (QStringList{"SaveGameBtn(0)", "SaveGameBtn(1)", "SgField(0)", "SgField(1)"}));
    save.close();

    // An empty window type opens the browser in Load mode and writes "Load" back into the app.
    app.SaveGameWndType = "";
    SaveGamesWndw& load = SaveGamesWndw::instance();
    EXPECT_EQ(app.SaveGameWndType, "Load");
    EXPECT_EQ(load.mode(), SaveGamesWndw::Mode::Load);
    EXPECT_EQ(load.SaveGameBtn(0).text(), "Load");
    EXPECT_EQ(load.Label1(0).text(), "Load a saved game from the list below:");
    // A translation giving both captions one text changes nothing: the mode decides.
    app.SaveGameWndType = "Save";
    EXPECT_EQ(load.mode(), SaveGamesWndw::Mode::Load);
}

TEST_F(Browser, TheScanCountsOnlyTheSixSlotFilesAndEnablesByWhatCanBeRead) {
    runningGame();
    // Slot files: slot 1 is valid, slot 4 is damaged, slot 2 is a directory, and "6.quendal" lies
    // outside slots 0 to 5. "3.qdl" has another extension, and "0.quendal" is in the Documents
    // folder, which is not the active one.
    write(appSupport() / "1.quendal", game("#1860-03-15#", "Jade Trading", "Shanghai", 87));
    write(appSupport() / "4.quendal", "damaged\n");
    fs::create_directories(appSupport() / "2.quendal");
    write(appSupport() / "6.quendal", game("#1860-03-15#", "Six"));
    write(appSupport() / "3.qdl", game("#1860-03-15#", "Short"));
    write(documents() / "0.quendal", game("#1870-03-15#", "In Documents"));

    SaveGamesWndw& w = open("Load");
    // Two slot files count, 1 and 4: a damaged file counts because it can be read, while the
    // directory in slot 2 does not.
    EXPECT_EQ(w.CountGames, 2);
    const std::array<bool, 6> enabled{false, true, false, false, true, false};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w.Canvas(k).isEnabled(), enabled[k]) << k;
    EXPECT_EQ(w.SgField(1).text(), "Jade Trading");
    EXPECT_EQ(w.PrefsNameDerFirma(1), "Jade Trading");
    EXPECT_EQ(w.PrefsMonth(1), 3);
    // Slot 4 is readable but has no header, so its field stays empty while its tile is enabled.
    EXPECT_EQ(w.SgField(4).text(), "");
    EXPECT_EQ(w.SgField(3).text(), "");
    // Load follows the selected slot: slot 0 has no file.
    EXPECT_FALSE(w.SaveGameBtn(0).isEnabled());
    QTest::mouseClick(&w.Canvas(1), Qt::LeftButton);
    EXPECT_EQ(w.PrefsSelectedSlot, 1);
    EXPECT_TRUE(w.SaveGameBtn(0).isEnabled());
    // A disabled tile takes no press; its slot is still chosen through its name field.
    QTest::mouseClick(&w.Canvas(2), Qt::LeftButton);
    EXPECT_EQ(w.PrefsSelectedSlot, 1);
    QTest::mouseClick(&w.SgField(2), Qt::LeftButton);
    EXPECT_EQ(w.PrefsSelectedSlot, 2);
    // Slot 2 holds a directory that cannot be read, so choosing it disables Load again.
    EXPECT_FALSE(w.SaveGameBtn(0).isEnabled());
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(w.SgField(k).isReadOnly());
    // Only the selected name field takes the active highlight colour; the others get the light
    // grey 0xCCCCCC.
    const QColor highlight = w.SgField(2).palette().color(QPalette::Base);
    EXPECT_EQ(highlight, QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(w.SgField(1).palette().color(QPalette::Base), QColor(0xCC, 0xCC, 0xCC));
    w.close();

    // Saving shows the same slots; the unreadable one stays disabled there too.
    SaveGamesWndw& s = open("Save");
    // In Save mode an empty slot can be written, so tile 0 is enabled there, but the unreadable
    // directory in slot 2 still keeps its tile disabled.
    EXPECT_FALSE(s.Canvas(2).isEnabled());
    EXPECT_TRUE(s.Canvas(0).isEnabled());
    QTest::mouseClick(&s.Canvas(5), Qt::LeftButton);
    EXPECT_EQ(s.PrefsSelectedSlot, 5);
}

// The fixture creates only the application-support folder; writing a Documents file creates the
// second folder, which makes the folder choice appear.
TEST_F(Browser, TheDocumentsFolderIsOfferedForLoadingWhenItIsThere) {
    runningGame();
    write(appSupport() / "2.quendal", game("#1860-03-15#", "Support"));
    write(documents() / "0.quendal", game("#1870-03-15#", "Documents"));
    app.SelectedSlot = 2;
    SaveGamesWndw& w = open("Load");
    ASSERT_FALSE(w.SegmentedButton1().isHidden());
    EXPECT_EQ(w.SegmentedButton1().selectedSegment(), 0);
    EXPECT_EQ(w.SegmentedButton1().segment(1)->text(), "Documents");
    // Switching to Documents sets the folder index to 1, resets the selection to slot 0 and
    // rescans, so slot 2 from the other folder now shows empty.
    QTest::mouseClick(w.SegmentedButton1().segment(1), Qt::LeftButton);
    EXPECT_EQ(w.PrefsPathtoSavedGmsVar, 1);
    EXPECT_EQ(w.PrefsSelectedSlot, 0);
    EXPECT_EQ(w.SgField(0).text(), "Documents");
    EXPECT_EQ(w.SgField(2).text(), "");
    // Loading copies the chosen folder into the app and closes the browser.
    w.SaveGameBtn(0).click();
    EXPECT_EQ(app.NameDerFirma, "Documents");
    EXPECT_EQ(app.PathtoSavedGmsVar, 1);
    EXPECT_EQ(SaveGamesWndw::find(), nullptr);
}

TEST_F(Browser, SaveWritesTheSlotStaysOpenAndOnlyThenReadsClose) {
    runningGame();
    SaveGamesWndw& w = open("Save");
    QTest::mouseClick(&w.Canvas(4), Qt::LeftButton);
    // A successful save keeps the browser open, renames Cancel to Close and shows the saved firm
    // in its field.
    w.SaveGameBtn(0).click();
    EXPECT_EQ(SaveGamesWndw::find(), &w);
    EXPECT_EQ(w.SaveGameBtn(1).text(), "Close");
    EXPECT_EQ(w.SgField(4).text(), "Jade Trading");
    // 28 characters cover the first two lines of the file, "#1861-05-15#\n" (13) and the quoted
    // firm line (15), both taken from the running game.
    EXPECT_EQ(read(appSupport() / "4.quendal").substr(0, 28), "#1861-05-15#\n\"Jade Trading\"\n");
    EXPECT_EQ(app.SelectedSlot, 4);
    EXPECT_TRUE(shell.messages.empty());
    // Closing after a save clears AboutToSaveaGame.
    w.SaveGameBtn(1).click();
    EXPECT_FALSE(app.AboutToSaveaGame);
    EXPECT_EQ(SaveGamesWndw::find(), nullptr);
}

TEST_F(Browser, AFailedSaveIsReportedOnceAndLeavesCancel) {
    runningGame();
    // A directory in place of slot 0's file makes the write fail.
    fs::create_directories(appSupport() / "0.quendal");
    SaveGamesWndw& w = open("Save");
    w.SaveGameBtn(0).click();
    EXPECT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(w.SaveGameBtn(1).text(), "Cancel");
    // The failed slot still holds the directory, so its tile stays disabled.
    EXPECT_FALSE(w.Canvas(0).isEnabled());
}

// The failure's box stands on the browser and gives it the keyboard back, on the Save
// button the player pressed: Space saves again, and Escape presses Cancel.
TEST_F(Browser, AfterAFailedSaveTheKeyboardStaysInTheBrowser) {
    // Routes shell messages to the real message box, so the box is shown as a window the player
    // below can answer.
    shell.onMessage = [](const std::string& text) { platform::messageBox(text); };
    runningGame();
    fs::create_directories(appSupport() / "0.quendal");
    SaveGamesWndw& w = open("Save");
    std::vector<QWidget*> boxOwners;
    // Each of the two acts answers one box shown on the browser: it records the box's parent and
    // presses Return to dismiss it.
    quendal_test::SheetPlayer player([&](const QWidget& window) { return &window == &w; });
    for (int box = 0; box < 2; ++box)
        player.acts.push_back([&](QWidget& shown) {
            boxOwners.push_back(shown.parentWidget());
            quendal_test::typing({Qt::Key_Return})(shown);
        });
    w.showWithin();
    ASSERT_TRUE(quendal_test::getsKeyboard(w));
    QTest::mouseClick(&w.SaveGameBtn(0), Qt::LeftButton);
    EXPECT_EQ(shell.messages.size(), 1u);
    // Space presses the still-focused Save button again, which fails a second time.
    quendal_test::typeKey(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), &w.SaveGameBtn(0));
    EXPECT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(boxOwners, (std::vector<QWidget*>{&w, &w}));
    // Escape reaches the Cancel button, which closes the browser and clears AboutToSaveaGame.
    quendal_test::typeKey(Qt::Key_Escape);
    EXPECT_EQ(SaveGamesWndw::find(), nullptr);
    EXPECT_FALSE(app.AboutToSaveaGame);
}

TEST_F(Browser, LoadReplacesTheGameAndCloses) {
    runningGame();
    write(appSupport() / "3.quendal", game("#1861-12-15#", "Lee & Co", "Manila"));
    app.SelectedSlot = 3;
    SaveGamesWndw& w = open("Load");
    ASSERT_TRUE(w.SaveGameBtn(0).isEnabled());
    w.SaveGameBtn(0).click();
    EXPECT_EQ(SaveGamesWndw::find(), nullptr);
    EXPECT_EQ(app.NameDerFirma, "Lee & Co");
    // The slot was saved in December 1861; loading steps one month on, which wraps into January
    // 1862.
    EXPECT_EQ(app.Year, 1862);
    EXPECT_EQ(app.Month, 1);
    EXPECT_FALSE(app.AboutToSaveaGame);
}

TEST_F(Browser, ADamagedSlotLoadsNothingAndWithoutAGameTheNewGameWindowReturns) {
    // No runningGame() here, so the app holds no game and its year and month stay 0.
    write(appSupport() / "0.quendal", "damaged\n");
    int newGameWindows = 0;
    shell.onShow[Window::NeuesSpielFenster640] = [&] { ++newGameWindows; };
    SaveGamesWndw& w = open("Load");
    ASSERT_TRUE(w.SaveGameBtn(0).isEnabled());
    w.SaveGameBtn(0).click();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"This file has no valid format."});
    EXPECT_EQ(app.Year, 0);
    EXPECT_EQ(app.Month, 0);
    // The load fails with no game running, so the new-game window is shown and the browser closes.
    EXPECT_EQ(newGameWindows, 1);
    EXPECT_EQ(SaveGamesWndw::find(), nullptr);

    // Escape runs the Cancel button's steps.
    SaveGamesWndw& again = open("Load");
    // AboutToSaveaGame is set so that Escape can be seen to clear it, as the Cancel button does.
    app.AboutToSaveaGame = true;
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(SaveGamesWndw::find(), nullptr);
    EXPECT_FALSE(app.AboutToSaveaGame);
    EXPECT_EQ(newGameWindows, 2);
}

TEST_F(Browser, TilesShowTheirDescriptionAndTheMonthMessageComesOnce) {
    runningGame();
    write(appSupport() / "0.quendal", game("#1862-03-15#", "Jade Trading", "Shanghai", 87));
    // A five-digit year makes this slot's month -3, as the header rules read it.
    write(appSupport() / "1.quendal", game("#18600-03-15#", "Odd"));
    SaveGamesWndw& w = open("Load");
    // The month report lists the six slots' months and is given once when the window opens;
    // clicking tiles later does not repeat it.
    EXPECT_EQ(shell.messages, std::vector<std::string>{"PrefsMonth=3,-3,0,0,0,0, Thisis=1"});
    QTest::mouseClick(&w.Canvas(1), Qt::LeftButton);
    QTest::mouseClick(&w.Canvas(0), Qt::LeftButton);
    EXPECT_EQ(shell.messages.size(), 1u);

    // The tooltip is checked after grab(), which renders the tile. It shows the description with
    // \n line breaks, and tile 1's month -3 has no name, so its text ends after the location line.
    w.Canvas(0).grab();
    EXPECT_EQ(w.Canvas(0).toolTip(),
              "Firm:  Jade Trading\nLoc: Shanghai\nDate: Mar 15,1862\nShip's Status: 87%");
    w.Canvas(1).grab();
    EXPECT_EQ(w.Canvas(1).toolTip(), "Firm:  Odd\nLoc: Hong Kong\n");
    w.Canvas(2).grab();
    EXPECT_EQ(w.Canvas(2).toolTip(), "");

    // The selected tile's band is the highlight colour, another's the light grey; the
    // frame lines are black in the light appearance.
    const QImage selected = w.Canvas(0).grab().toImage();
    const QImage other = w.Canvas(2).grab().toImage();
    // Column 2 lies in the coloured band, while columns 0 and 4 are the black frame lines on
    // either side of it.
    EXPECT_EQ(selected.pixelColor(2, 20),
              QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(other.pixelColor(2, 20), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(other.pixelColor(0, 20), QColor(Qt::black));
    EXPECT_EQ(other.pixelColor(4, 20), QColor(Qt::black));
}

// Each line of a tile's description shows whole, also in German at the smallest size
// class with a firm name of 20 characters: the font steps down, only as far as needed,
// and the lines end inside the tile's inner frame line.
TEST_F(Browser, EachLineOfATilesDescriptionShowsWhole) {
    struct Case {
        const char* language;
        int64_t wndwSize;
        const char* firm;
        // designSize is the class's field font size from the size table: 12, 18 or 24.
        int designSize;
        bool stepsDown;
    };
    const Case cases[] = {
        {"german", 0, "Nordlicht Handelshau", 12, true},
        {"english", 0, "Jade", 12, false},
        {"english", 1, "Nordlicht Handelshau", 18, true},
        {"german", 2, "Nordlicht Handelshau", 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.firm);
        texts::setActiveLanguage(c.language);
        app.WndwSize = c.wndwSize;
        write(appSupport() / "0.quendal", game("#1862-03-15#", c.firm, "Shanghai", 87));
        SaveGamesWndw& w = open("Load");
        // tileText gives the fitted lines together with their font, left edge and width.
        const savedgames::TileText text = w.tileText(0);
        // The full description converted for display must give exactly four lines, and the fitted
        // lines must equal them, so no line is cut or wrapped.
        const QStringList whole = platform::displayText(w.GameStateText).split(QLatin1Char('\n'));
        EXPECT_EQ(whole.size(), 4);
        EXPECT_EQ(text.lines, whole);
        // Measures the widest of the fitted lines at a given pixel size of the tile's font.
        const auto widest = [&text](int size) {
            QFont font = text.font;
            font.setPixelSize(size);
            int width = 0;
            for (const QString& line : text.lines)
                width = std::max(width, QFontMetrics(font).horizontalAdvance(line));
            return width;
        };
        const int size = text.font.pixelSize();
        EXPECT_LE(widest(size), text.width);
        // The font drops below the design size exactly when expected; when it drops, one pixel
        // more would overflow, so it steps down only as far as needed.
        EXPECT_EQ(size < c.designSize, c.stepsDown);
        if (c.stepsDown) {
            EXPECT_GT(widest(size + 1), text.width);
        }
        EXPECT_GE(size, 8);
        // The lines must end at least 5 px inside the canvas's right edge.
        EXPECT_LE(text.left + text.width, w.Canvas(0).width() - 5);
        w.close();
        // Lets the closed window go before the next case opens a new one.
        QCoreApplication::processEvents();
    }
}

TEST_F(Browser, TheNameFieldHandlerRemovesLineBreaksOnce) {
    SaveGamesWndw& w = open("Save");
    w.SgField(2).setText("Jade\r\rTrading");
    // The handler is called directly, as a text change would call it, after both carriage returns
    // have been put in.
    w.SgField_TextChange(2);
    EXPECT_EQ(w.SgField(2).text(), "JadeTrading");
    EXPECT_EQ(w.PrefsNameDerFirma(2), "JadeTrading");
    // After the removal the cursor sits at the end of "JadeTrading", at position 11.
    EXPECT_EQ(w.SgField(2).cursorPosition(), 11);
    EXPECT_EQ(w.SgField(2).maxLength(), 32767);  // no limit that would cut a firm name
}

}  // namespace
