/*
 * Checks how window().render() turns the App's figures into the main window's texts and
 * visibility: the money form of the first four figures, the goods columns, the warehouse figures,
 * condition, firm name, location, the report strip and the title. The fixture's refresh runs the
 * engine's update before render. Some tests set a model field and call only render, because render
 * must show what the model holds without refreshing it. OverloadTest covers the overload word and
 * picture that take the hold figure's place when the opium loaded exceeds the hold.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QTextEdit>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"

namespace quendal_test {
namespace {

using RenderTest = MainWindowTest;

struct MoneyCase {
    int64_t value;
    const char* shown;
};

// Names each parameter by its value in test output.
void PrintTo(const MoneyCase& c, std::ostream* out) {
    *out << c.value;
}

class MoneyFormTest : public MainWindowTest, public ::testing::WithParamInterface<MoneyCase> {};

// One value goes through Zahlen 0 to 3, so all four figures share the same money form.
TEST_P(MoneyFormTest, CashCannonsBankAndDebtShowTheMoneyForm) {
    for (int64_t i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        app.Zahlen(i) = GetParam().value;
        refresh();
        EXPECT_EQ(window().Zahlentext(i).text().toStdString(), GetParam().shown);
    }
}

// Below a million the number shows as is. From 1000000 up only the whole millions show, and the
// rest is dropped: 1999999 gives 1 Million, and 25500000 gives 25 Million. Negative sums keep
// plain digits.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyFormTest,
    ::testing::Values(MoneyCase{0, "0"}, MoneyCase{999999, "999999"},
                      MoneyCase{1000000, "1 Million"}, MoneyCase{1999999, "1 Million"},
                      MoneyCase{25500000, "25 Million"}, MoneyCase{9999999999, "9999 Million"},
                      // every digit of the millions stays
                      MoneyCase{12345678901, "12345 Million"}, MoneyCase{-2000000, "-2000000"}));

TEST_F(RenderTest, GoodsColumnsShowOneFigurePerLine) {
    const int64_t cargo[] = {10, 0, 5, 0};
    const int64_t stock[] = {1, 22, 333, 4444};
    const int64_t prices[] = {9000, 800, 70, 6};
    for (int64_t i = 0; i <= 3; ++i) {
        app.Statistik0(i) = cargo[i];
        app.Statistik1(i) = stock[i];
        app.Statistik2(i) = prices[i];
    }
    refresh();
    // Each column joins its four goods with line breaks in index order, zeros included.
    EXPECT_EQ(window().StatistikText(0).text(), "10\n0\n5\n0");
    EXPECT_EQ(window().StatistikText(1).text(), "1\n22\n333\n4444");
    EXPECT_EQ(window().StatistikText(2).text(), "9000\n800\n70\n6");
}

TEST_F(RenderTest, WarehouseFiguresAreNeitherMillionsNorClamped) {
    struct Case {
        int64_t stock;
        const char* inUse;
        const char* vacant;
    };
    // The cases fit vacant equals 10000 minus the stock: 10050 gives -50. Neither figure is
    // clamped or put in millions.
    for (const Case& c : {Case{0, "0", "10000"}, Case{10050, "10050", "-50"},
                          Case{2000000, "2000000", "-1990000"}}) {
        app.Statistik1(0) = c.stock;
        refresh();
        EXPECT_EQ(window().Zahlentext(4).text().toStdString(), c.inUse);
        EXPECT_EQ(window().Zahlentext(5).text().toStdString(), c.vacant);
    }
}

TEST_F(RenderTest, ConditionAndHoldAndFirm) {
    struct Case {
        int64_t status;
        const char* shown;
    };
    app.NameDerFirma = "Morrek & Sons";
    app.ShipsHold = 120;
    // Each status shows a word with the percentage in brackets.
    for (const Case& c :
         {Case{100, "Perfect (100%)"}, Case{80, "Prima (80%)"}, Case{5, "Critical (5%)"}}) {
        app.ShipStatus = c.status;
        refresh();
        EXPECT_EQ(window().Zahlentext(7).text().toStdString(), c.shown);
    }
    EXPECT_EQ(window().Zahlentext(6).text(), "120");
    EXPECT_EQ(window().Fenstertext(0).text(), "Morrek & Sons");
}

// A firm name of any length stays readable: the font steps down to 9 points at the least,
// and a name still too wide is cut with an ellipsis; the whole name is the label's
// accessible name.
TEST_F(RenderTest, TheFirmNameStaysReadableAndIsCutBeyond) {
    struct Case {
        const char* name;
        int largestSize;  // the font is at most this and at least 9
        bool whole;
    };
    const Case cases[] = {
        {"Morrek & Sons", 12, true},
        {"Nordlicht Handelshau", 12, true},  // 20 characters
        {"WWWWWWWWWWWWWWWWWWWW", 9, false},
        {"Ostermann & S\u00F6hne Handelskompanie zu Hongkong", 9, false},
        {"Dent", 12, true},  // a short name gets the design font back
    };
    // The same label serves all cases, so the last case also proves the font grows back to 12
    // after the smaller sizes.
    QLabel& label = window().Fenstertext(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        app.NameDerFirma = c.name;
        refresh();
        EXPECT_EQ(label.accessibleName(), name);
        EXPECT_GE(label.font().pixelSize(), 9);
        EXPECT_LE(label.font().pixelSize(), c.largestSize);
        // Whatever the case, the shown text fits the label in the font it got.
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()),
                  label.contentsRect().width());
        if (c.whole) {
            EXPECT_EQ(label.text(), name);
        } else {
            // A cut name ends in the ellipsis character, and what comes before it is a prefix of
            // the full name.
            ASSERT_TRUE(label.text().endsWith(QChar(0x2026)));
            EXPECT_TRUE(name.startsWith(label.text().chopped(1)));
        }
    }
    EXPECT_EQ(label.font().pixelSize(), 12);
}

TEST_F(RenderTest, LocationFollowsTheEngine) {
    app.NeuerOrt = 3;
    // Location 3 shows as Nagasaki once aktualisiereOrt and render have run.
    app.aktualisiereOrt();
    window().render();
    EXPECT_EQ(window().Textwert(0).text(), "Nagasaki");
    app.NeuerOrt = 7;  // at sea: the engine leaves the label alone
    app.aktualisiereOrt();
    window().render();
    EXPECT_EQ(window().Textwert(0).text(), "Nagasaki");
}

TEST_F(RenderTest, ANewGameIsOnScreen) {
    // The window is built before the new game, so the figures checked come from render and not
    // from opening; the date must be the model's, not the design text.
    window();
    newQuietGame();
    window().render();
    EXPECT_EQ(window().Fenstertext(0).text(), "Quendal");
    EXPECT_EQ(window().Zahlentext(0).text(), "400");
    EXPECT_EQ(window().Zahlentext(3).text(), "5000");
    EXPECT_EQ(window().Zahlentext(6).text(), "60");
    EXPECT_EQ(window().Textwert(0).text(), "Hong Kong");
    EXPECT_EQ(window().Datum().text().toStdString(), app.Hauptfenster.Datum);
    EXPECT_NE(window().Datum().text(), "January 15, 1860");
}

TEST_F(RenderTest, TheReportShowsItsLinesAndThePage) {
    Fenster1& w = window();
    app.NeuerOrt = 1;
    app.Nachricht = 4;
    app.CompradorZeigenachricht();
    app.NeuerOrt = 2;
    app.Nachricht = 4;
    app.CompradorZeigenachricht();
    w.render();
    // The two messages stand as separate lines, oldest first.
    EXPECT_EQ(w.CompradorTextfield().toPlainText(), "Arriving at Shanghai\nArriving at Saigon");
    // The cursor ends after the last character, at the newest line.
    EXPECT_EQ(w.CompradorTextfield().textCursor().position(),
              w.CompradorTextfield().toPlainText().size());
    EXPECT_EQ(w.PagePanel1().currentIndex(), 1);
    // The debt caption stands above the strip; the amount is on the other page.
    EXPECT_TRUE(w.Fenstertext(7).isVisible());
    EXPECT_FALSE(w.Zahlentext(3).isVisible());
    EXPECT_TRUE(w.CompradorTextfield().isVisible());

    // Closing switches back to page 0 but keeps the report text.
    app.CompradorCloseMethod();
    w.render();
    EXPECT_EQ(w.PagePanel1().currentIndex(), 0);
    EXPECT_TRUE(w.Zahlentext(3).isVisible());
    EXPECT_EQ(w.CompradorTextfield().toPlainText(), "Arriving at Shanghai\nArriving at Saigon");
}

TEST_F(RenderTest, TitleFollowsTheSavedGame) {
    app.NameOfSavedGame = "Voyage.qdl";
    app.SetWndwTitle();
    window().render();
    // The saved game's name shows in the title without its .qdl extension.
    EXPECT_EQ(window().windowTitle(), "Quendal (macOS) Remake ('Voyage')");
}

TEST_F(RenderTest, RenderingAndPaintingNeverRefresh) {
    Fenster1& w = window();
    const int64_t sarokin = app.Sarokin;
    const int64_t repaints = app.Hauptfenster.Repaints;
    for (int i = 0; i < 3; ++i) {
        w.render();
        (void)w.grab();
    }
    // Sarokin and Repaints stay as they were through three rounds of render and grab, so showing
    // and painting do not run the engine's refresh.
    EXPECT_EQ(app.Sarokin, sarokin);
    EXPECT_EQ(app.Hauptfenster.Repaints, repaints);
}

class OverloadTest : public MainWindowTest {
  protected:
    void load(int64_t opium) {
        // A hold of 60 makes 70 units of opium an overload and 10 units not.
        app.ShipsHold = 60;
        app.Statistik0(0) = opium;
    }
    bool holdShown() { return window().Zahlentext(6).isVisible(); }
    bool wordShown() { return window().Textwert(1).isVisible(); }
    bool pictureShown() { return window().Canvas2().isVisible(); }
};

TEST_F(OverloadTest, OpeningWithoutOverloadShowsTheHold) {
    load(10);
    window();
    EXPECT_TRUE(holdShown());
    EXPECT_FALSE(wordShown());
    EXPECT_FALSE(pictureShown());
    // Though hidden at opening, word and picture already sit on the hold figure's place at 193,
    // 87.
    EXPECT_EQ(placeOf(window().Textwert(1)), QPoint(193, 87));
    EXPECT_EQ(placeOf(window().Canvas2()), QPoint(193, 87));
}

TEST_F(OverloadTest, TheWordShowsOnlyUntilTheFirstCheckWithoutOverload) {
    load(70);
    window();
    EXPECT_FALSE(holdShown());
    EXPECT_TRUE(wordShown());
    EXPECT_TRUE(pictureShown());
    // The word lies above the picture.
    const QObjectList& order = window().centralWidget()->children();
    EXPECT_GT(order.indexOf(&window().Textwert(1)), order.indexOf(&window().Canvas2()));

    load(10);
    refresh();
    EXPECT_TRUE(holdShown());
    EXPECT_FALSE(wordShown());
    EXPECT_FALSE(pictureShown());

    // An overload after a check without one brings back only the picture; the word stays hidden
    // from then on.
    load(70);
    refresh();
    EXPECT_FALSE(holdShown());
    EXPECT_FALSE(wordShown());
    EXPECT_TRUE(pictureShown());
}

TEST_F(OverloadTest, ThePictureFollowsTheGameLanguage) {
    load(70);
    window();
    (void)window().grab();
    // The picture is picked when painting, so grab runs again after the language changes.
    EXPECT_EQ(window().Canvas2().pictureName(), "Overloadengl640");
    texts::setActiveLanguage("german");
    (void)window().grab();
    EXPECT_EQ(window().Canvas2().pictureName(), "Overloadger640");
}

}  // namespace
}  // namespace quendal_test
