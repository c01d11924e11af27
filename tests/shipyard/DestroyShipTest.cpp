// The "Destroy Ship" sheet.

#include <limits>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ShipyardTestSupport.h"
#include "shipyard/SchiffDestr.h"
#include "support/WindowManagerClose.h"
#include "texts/Localization.h"

namespace {

using quendal_test::windowManagerClose;
using shipyard_test::ShipyardTest;

// The lowest condition, for which one less would overflow; the sheet must propose this value
// itself, and typing "-1e300" must give it too.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Size classes 0, 1, 2 and 9 must give the same sheet geometry. With condition 57, the field holds
// the proposal 56.
TEST_F(ShipyardTest, TheDestroySheetHasOneLayoutForEverySizeClass) {
    for (int64_t size : {0, 1, 2, 9}) {
        port(57, 0);
        app.WndwSize = size;
        SchiffDestr& sheet = SchiffDestr::instance();
        EXPECT_EQ(sheet.size(), QSize(400, 100));
        EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
        EXPECT_EQ(sheet.windowTitle(), QString("Destroy Ship"));
        EXPECT_EQ(sheet.SchiffDestrTextfeld(0).geometry(), QRect(20, 20, 279, 20));
        EXPECT_EQ(sheet.SchiffDestrTextfeld(0).text(), QString("Destroy Ship down to "));
        EXPECT_EQ(sheet.SchiffDestrTextfeld(0).alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
        EXPECT_EQ(sheet.PushButton1().geometry(), QRect(311, 60, 69, 20));
        EXPECT_EQ(sheet.PushButton1().text(), QString("OK"));
        EXPECT_EQ(sheet.EditField1().geometry(), QRect(311, 19, 36, 22));
        EXPECT_EQ(sheet.EditField1().font().pixelSize(), 24);
        EXPECT_EQ(sheet.SchiffDestrTextfeld(1).geometry(), QRect(355, 20, 25, 20));
        EXPECT_EQ(sheet.SchiffDestrTextfeld(1).text(), QString("%."));
        EXPECT_EQ(sheet.defaultButton(), &sheet.PushButton1());
        EXPECT_EQ(sheet.cancelButton(), nullptr);
        EXPECT_EQ(sheet.EditField1().text(), QString("56"));
        closeSheets();
    }
}

// Each case pairs a condition with the text the field must show. At 1 the proposal stays 1, but at
// 0 it becomes -1, and at kMin it stays kMin instead of wrapping.
TEST_F(ShipyardTest, TheDestroySheetProposesOnePercentLess) {
    struct Case {
        int64_t condition;
        const char* proposal;
    };
    for (const Case& c :
         {Case{57, "56"}, Case{1, "1"}, Case{0, "-1"}, Case{100, "99"}, Case{kMin, nullptr}}) {
        port(c.condition, 0);
        // A null proposal stands for the qint64 minimum, printed in decimal.
        const QString expected =
            c.proposal ? QString(c.proposal) : QString::number(std::numeric_limits<qint64>::min());
        EXPECT_EQ(SchiffDestr::instance().EditField1().text(), expected) << c.condition;
        closeSheets();
    }
}

// Typed as the player types, confirmed with Return in the field.
TEST_F(ShipyardTest, OKSetsTheConditionToTheNumberTypedAndRefreshesTheMainWindow) {
    struct Case {
        int64_t condition;
        const char* typed;
        int64_t after;
    };
    // Each case gives the condition before, the text typed and the condition after. Empty or
    // non-numeric text gives 1 at 57 but 0 at 0. Leading digits are read ("12abc" gives 12).
    // Fractions are cut toward zero ("56.9" gives 56, "-0.5" gives 0). "150" and "1e300" leave 57,
    // "-1e300" gives kMin, and "0" at 1 leaves 1.
    for (const Case& c :
         {Case{57, "", 1}, Case{57, "abc", 1}, Case{57, "12abc", 12}, Case{57, "56.9", 56},
          Case{57, "-0.5", 0}, Case{57, "1e300", 57}, Case{57, "-1e300", kMin}, Case{57, "150", 57},
          Case{1, "0", 1}, Case{0, "", 0}, Case{0, "-3", -3}}) {
        SCOPED_TRACE(::testing::Message() << "\"" << c.typed << "\" at " << c.condition);
        // The second value must come through unchanged as app.Zahlen(0), which is checked after
        // OK.
        port(c.condition, 500);
        const int64_t sarokin = app.Sarokin;
        SchiffDestr& sheet = SchiffDestr::instance();
        sheet.show();
        sheet.EditField1().setFocus();
        sheet.EditField1().clear();
        QTest::keyClicks(&sheet.EditField1(), c.typed);
        QTest::keyClick(&sheet.EditField1(), Qt::Key_Return);
        EXPECT_EQ(app.ShipStatus, c.after);
        EXPECT_EQ(app.Zahlen(0), 500);
        // Confirming refreshes the main window exactly once, and each refresh adds one to Sarokin.
        EXPECT_EQ(app.Sarokin, sarokin + 1);
        const std::string& shown = app.Hauptfenster.Zahlentext(7);
        // The main window's text for this value ends in the new condition as "(N%)", so the check
        // starts at the first '('.
        EXPECT_EQ(shown.substr(shown.find('(')), "(" + std::to_string(c.after) + "%)");
        EXPECT_EQ(SchiffDestr::find(), nullptr);
        closeSheets();
    }
}

// With the sheet active, the field already has focus and holds "56". Two backspaces empty it, and
// keypad Enter confirms it as Return does.
TEST_F(ShipyardTest, TheNumberCanBeTypedAtOnce) {
    port(57, 0);
    SchiffDestr& sheet = SchiffDestr::instance();
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    EXPECT_EQ(sheet.focusWidget(), &sheet.EditField1());
    QTest::keyClick(&sheet.EditField1(), Qt::Key_Backspace);
    QTest::keyClick(&sheet.EditField1(), Qt::Key_Backspace);
    QTest::keyClicks(&sheet.EditField1(), "20");
    QTest::keyClick(&sheet.EditField1(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(app.ShipStatus, 20);
}

// Without any typing, OK takes the proposal: 57 becomes 56, shown as "Fair (56%)".
TEST_F(ShipyardTest, OKAtOnceLowersTheConditionByOne) {
    port(57, 0);
    SchiffDestr& sheet = SchiffDestr::instance();
    sheet.show();
    QTest::mouseClick(&sheet.PushButton1(), Qt::LeftButton);
    EXPECT_EQ(app.ShipStatus, 56);
    EXPECT_EQ(app.Hauptfenster.Zahlentext(7), "Fair (56%)");
}

// Without a cancel button Escape does nothing; the close box closes the sheet
// without a change and still refreshes the main window, once.
TEST_F(ShipyardTest, TheCloseBoxClosesTheDestroySheetWithoutAChange) {
    port(57, 0);
    const int64_t sarokin = app.Sarokin;
    SchiffDestr& sheet = SchiffDestr::instance();
    sheet.show();
    sheet.EditField1().setText("3");
    // Escape leaves the sheet open and does not refresh the main window.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(SchiffDestr::find(), &sheet);
    EXPECT_EQ(app.Sarokin, sarokin);
    windowManagerClose(&sheet);
    QCoreApplication::processEvents();  // the close box is pressed on the next turn
    EXPECT_EQ(SchiffDestr::find(), nullptr);
    // The "3" left in the field is not applied when the sheet is closed this way.
    EXPECT_EQ(app.ShipStatus, 57);
    EXPECT_EQ(app.Sarokin, sarokin + 1);
}

TEST_F(ShipyardTest, TheDestroySheetFollowsTheGameLanguage) {
    texts::setActiveLanguage("german");
    port(57, 0);
    SchiffDestr& sheet = SchiffDestr::instance();
    EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8("Schiff zerstören"));
    EXPECT_EQ(sheet.SchiffDestrTextfeld(0).text(), QString::fromUtf8("Schiff zerstören bis auf "));
    EXPECT_EQ(sheet.PushButton1().text(), QString("OK"));
    // Sets English again, so the tests after this one see English texts.
    texts::setActiveLanguage("english");
}

}  // namespace
