// The antiquity game's windows: layouts, texts, keys, and reigns played through them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "AntiquityWindowTest.h"
#include "antiquity/HalfYear.h"
#include "antiquity/Jahresberichtsfenster.h"
#include "antiquity/ZebDialogfenster.h"
#include "antiquity/ZebMsgfenster.h"
#include "antiquity/ZebulorAdviseWindow.h"
#include "antiquity/ZebulorDialogFenster.h"
#include "antiquity/ZebulorEndfenster.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorStartfenster.h"
#include "antiquity/ZufallswortFenster.h"
#include "shell/PictureCanvas.h"
#include "texts/Localization.h"

namespace {

using antiquity_test::AntiquityWindowTest;
using ZebulorKonstanten::EndemitMeldung;
using ZebulorKonstanten::EndOfGame;

// One expected child: the object name findChild searches for, its rectangle in window coordinates,
// and its expected text.
struct Control {
    const char* name;
    QRect rect;
    const char* text;  // nullptr: not checked
};

// Returns the visible text for each kind of widget: a label's text, a button or check box's
// caption, a group box's title or a line edit's contents. Any other widget, such as a picture
// canvas, gives an empty string, so its entry passes nullptr.
QString textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

// The window's size, title and controls, each by its name, in window coordinates.
void expectLayout(QWidget& window, QSize size, const char* title,
                  const std::vector<Control>& controls) {
    SCOPED_TRACE(window.objectName().toStdString());
    EXPECT_EQ(window.size(), size);
    // An equal minimum and maximum size means the player cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(title));
    for (const Control& c : controls) {
        // findChild searches the whole subtree, so labels inside a group box are found by name as
        // well.
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        // mapTo gives the origin relative to the window, so StaticText1 inside GroupBox1 is
        // checked at 31, 52 and not at its offset inside the box.
        EXPECT_EQ(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()), c.rect) << c.name;
        if (c.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(c.text)) << c.name;
        }
    }
}

TEST_F(AntiquityWindowTest, Layouts) {
    // Message code 0 selects the "You've managed it!" text.
    app.ZebMitteilung = 0;
    expectLayout(ZebMsgfenster::instance(), {315, 100}, "O Nefrak!",
                 {{"Canvas1", {20, 20, 32, 32}, nullptr},
                  {"StaticText1", {64, 20, 231, 28}, "You've managed it!"},
                  {"PushButton1", {35, 60, 260, 20}, "Punch your servant now."}});
    // The question window's own size is expected, and its buttons are placed relative to its
    // height, 40 pixels above the bottom: at height 150 they sit at y 110, and at 170 they would
    // sit at 130.
    expectLayout(ZebDialogfenster::instance(), ZebDialogfenster::instance().size(), "O Nefrak!",
                 {{"Canvas1", {20, 20, 32, 32}, nullptr},
                  {"ZebDialogButtons(0)",
                   {193, 110 + ZebDialogfenster::instance().height() - 150, 102, 20},
                   "Continue\u2026"},
                  {"ZebDialogButtons(1)",
                   {79, 110 + ZebDialogfenster::instance().height() - 150, 102, 20},
                   "Retire"}});
    // The width stays at 315 whatever the height turns out to be.
    EXPECT_EQ(ZebDialogfenster::instance().width(), 315);
    // Question 1 is the land purchase, and its field starts empty.
    app.ZebFrage = 1;
    expectLayout(ZebulorDialogFenster::instance(), {300, 114}, "Acre's Of Land",
                 {{"StaticText1", {20, 20, 260, 40}, "How many acre's of land want you to buy?"},
                  {"EditField1", {20, 72, 179, 22}, ""},
                  {"PushButton1", {211, 74, 69, 20}, "OK"}});
    // Year 3 appears in the first page of the report.
    app.ZebJahre = 3;
    expectLayout(Jahresberichtsfenster::instance(), {600, 328}, "O Nefrak!",
                 {{"StaticTextTitle", {20, 14, 560, 20}, "O Nefrak!"},
                  {"StaticText1",
                   {20, 46, 560, 48},
                   "I'm now telling from the year 3\nof your lordship over the land at the Nil."},
                  {"StaticText2", {20, 106, 560, 48}, nullptr},
                  {"StaticText3", {20, 166, 560, 48}, nullptr},
                  {"StaticText4", {20, 226, 560, 48}, nullptr},
                  {"PushButton1", {20, 288, 560, 20}, "Punch your servant now."}});
    // The reign's starting values from the fixture appear in the four report lines: 30000 bushels,
    // 100 citizens, 1000 acres and a price of 64.
    expectLayout(
        ZebulorSpielfenster::instance(), {506, 272}, "Zebulor",
        {{"PushButton1", {16, 232, 475, 20}, "Punch your servant now."},
         {"GroupBox1", {20, 20, 465, 192}, "I'm reporting:"},
         {"StaticText1",
          {31, 52, 444, 28},
          "There are currently 30000 bushels of corn in the granaries."},
         {"StaticText2", {31, 92, 444, 28}, "The town has 100 citizens now."},
         {"StaticText3", {31, 132, 444, 28}, "You're owning 1000 acre's of land."},
         {"StaticText4", {31, 172, 444, 28}, "One acre of land costs 64 bushels of corn."}});
    expectLayout(ZebulorAdviseWindow::instance(), {420, 300}, "Advising",
                 {{"PushButton1", {9, 260, 391, 20}, "Punch your servant now."},
                  {"EditField1", {20, 20, 380, 228}, nullptr}});
    expectLayout(
        ZebulorStartfenster::instance(), {574, 232}, "Zebulor",
        {{"ZebulorTitelZeile(0)", {75, 21, 479, 55}, "  Zebulor"},
         {"ZebulorTitelZeile(1)", {25, 88, 529, 28}, "A management game from the antiquity."},
         {"ImageWell1", {20, 20, 54, 46}, nullptr},
         {"ZebulorTitelZeile(2)", {20, 115, 534, 25}, nullptr},
         {"CheckBox1", {20, 152, 541, 28}, "Do you wish to be advised?"},
         {"ZebulorStart(0)", {369, 192, 98, 20}, "Cancel"},
         {"ZebulorStart(1)", {485, 192, 69, 20}, "OK"}});
    expectLayout(ZufallswortFenster::instance(), {312, 159}, "Lucky Glyph",
                 {{"EditField1", {20, 52, 274, 22}, ""},
                  {"LengthWindow", {18, 20, 274, 20}, "Enter the characters for the word:"},
                  {"PushButton1(0)", {223, 119, 69, 20}, "Close"},
                  {"AntwortFeld", {18, 86, 275, 20}, "Do you agree with this word?: "},
                  {"PushButton1(1)", {142, 119, 69, 20}, "Check"}});
}

TEST_F(AntiquityWindowTest, OnlyTheMessageWindowHasATitleBarButton) {
    const auto buttons = [](QWidget& w) {
        // Keeps only the three title-bar button hints and ignores every other flag.
        return w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                  Qt::WindowCloseButtonHint);
    };
    EXPECT_EQ(buttons(ZebMsgfenster::instance()), Qt::WindowMinimizeButtonHint);
    for (QWidget* sheet :
         std::vector<QWidget*>{&ZebDialogfenster::instance(), &Jahresberichtsfenster::instance(),
                               &ZebulorDialogFenster::instance(), &ZebulorSpielfenster::instance(),
                               &ZebulorEndfenster::instance(), &ZebulorAdviseWindow::instance(),
                               &ZebulorStartfenster::instance(), &ZufallswortFenster::instance()}) {
        // Every sheet except the message window has no title-bar button and is a dialog.
        EXPECT_EQ(buttons(*sheet), Qt::WindowFlags()) << sheet->objectName().toStdString();
        EXPECT_EQ(sheet->windowType(), Qt::Dialog);
    }
}

TEST_F(AntiquityWindowTest, SheetsOnThePlayWindowAreItsChildren) {
    // The play window is created first, and each sheet's parent must be that same object.
    ZebulorSpielfenster& play = ZebulorSpielfenster::instance();
    EXPECT_EQ(ZebMsgfenster::instance().parentWidget(), &play);
    EXPECT_EQ(ZebulorDialogFenster::instance().parentWidget(), &play);
    EXPECT_EQ(Jahresberichtsfenster::instance().parentWidget(), &play);
    EXPECT_EQ(ZebDialogfenster::instance().parentWidget(), &play);
}

TEST_F(AntiquityWindowTest, LongMessagesGrowTheWindowToShowWhole) {
    // Codes 1 and 2 carry messages longer than the design label holds.
    for (int64_t code : {1, 2}) {
        app.ZebMitteilung = code;
        ZebMsgfenster& window = ZebMsgfenster::instance();
        QLabel& text = window.StaticText1();
        // The label is at least as tall as its wrapped text needs.
        EXPECT_GE(text.height(), text.heightForWidth(text.width())) << code;
        EXPECT_GT(window.height(), 100) << code;
        // The gap from label to button stays as designed. Label top 20 and height 28 give bottom()
        // 47, since QRect's bottom is top plus height minus one, and the button at 60 leaves 13,
        // which is 60 − 48 + 1.
        EXPECT_EQ(window.PushButton1().y() - text.geometry().bottom(), 60 - 48 + 1) << code;
        // Likewise, the button's bottom() of 60 + 20 − 1 = 79 leaves 21 to the design height of
        // 100, so the bottom margin is kept as the window grows.
        EXPECT_EQ(window.height() - window.PushButton1().geometry().bottom(), 100 - 80 + 1);
        window.close();
        // Flushing the closed window lets instance() build a new one for the next code.
        releaseClosedWindows();
    }
}

TEST_F(AntiquityWindowTest, MessageWindowClosesOnlyByItsButton) {
    app.ZebMitteilung = 7;
    ZebMsgfenster& window = ZebMsgfenster::instance();
    window.show();
    // Escape is ignored, Return closes the window, and the message code is left as it was.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(ZebMsgfenster::find(), nullptr);
    EXPECT_EQ(app.ZebMitteilung, 7);
}

TEST_F(AntiquityWindowTest, TheWindowMenuOnlyBringsAnOpenMessageWindowForward) {
    // "O Nefrak!" is also the title of other windows, so listing it as open must not make the
    // action create a message window; the action only brings an existing one forward.
    windows.openTitles = {"O Nefrak!"};
    app._WndwZebMsgItem_Action();
    EXPECT_EQ(ZebMsgfenster::find(), nullptr);
    app.ZebMitteilung = 3;
    ZebMsgfenster::instance().show();
    app._WndwZebMsgItem_Action();
    EXPECT_NE(ZebMsgfenster::find(), nullptr);
}

TEST_F(AntiquityWindowTest, DialogRefusesEmptiesTheFieldAndStays) {
    app.ZebFrage = 1;
    ZebulorDialogFenster& dialog = ZebulorDialogFenster::instance();
    dialog.show();
    // The refusal opens the message window modally, and this act presses its default button so the
    // test can go on.
    player.acts = {pressDefault()};  // the message window of the refusal
    // 469 acres at 64 cost 30016, more than the 30000 in store, so the entry is refused.
    QTest::keyClicks(&dialog.EditField1(), "469");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(windows.shown, std::vector<Window>{Window::ZebMsgfenster});
    EXPECT_EQ(ZebulorDialogFenster::find(), &dialog);
    EXPECT_EQ(dialog.EditField1().text(), QString());
    // After the refusal the field is empty, and Escape does not close the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // 468 × 64 = 29952 fits, leaving 30000 − 29952 = 48 bushels, and the play window is refreshed
    // once.
    QTest::keyClicks(&dialog.EditField1(), "468");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(ZebulorDialogFenster::find(), nullptr);
    EXPECT_EQ(app.ZebKornspeicher, 48);
    EXPECT_EQ(windows.refreshed, std::vector<Window>{Window::ZebulorSpielfenster});
}

TEST_F(AntiquityWindowTest, AltReturnIsTheHiddenYearEntry) {
    app.ZebFrage = 4;
    ZebulorDialogFenster& dialog = ZebulorDialogFenster::instance();
    dialog.show();
    QTest::keyClicks(&dialog.EditField1(), "85");
    // Alt with Return takes the typed number as the year count, ends the question and leaves the
    // grain untouched.
    QTest::keyClick(&dialog, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(app.ZebJahre, 85);
    EXPECT_EQ(app.ZebFrage, 0);
    EXPECT_EQ(app.ZebKornspeicher, 30000);
}

TEST_F(AntiquityWindowTest, AnnualReportTurnsItsPageThenCloses) {
    // Four immigrants supply the line on the report's second page.
    app.ZebZuagroaste = 4;
    Jahresberichtsfenster& report = Jahresberichtsfenster::instance();
    report.show();
    EXPECT_EQ(report.Meldungsrunde, 1);
    // Return turns from page 1 to page 2 instead of closing the report; Escape is ignored, and the
    // button closes it on the second page.
    QTest::keyClick(&report, Qt::Key_Return);
    EXPECT_EQ(report.Meldungsrunde, 2);
    EXPECT_EQ(report.StaticText1().text(), QString("There immigrated 4 mens into your town."));
    EXPECT_EQ(report.StaticTextTitle().text(), QString("O Nefrak!"));
    QTest::keyClick(&report, Qt::Key_Escape);
    EXPECT_EQ(Jahresberichtsfenster::find(), &report);
    QTest::mouseClick(&report.PushButton1(), Qt::LeftButton);
    EXPECT_EQ(Jahresberichtsfenster::find(), nullptr);
}

TEST_F(AntiquityWindowTest, AbdicationQuestionKeys) {
    struct Case {
        Qt::Key key;
        bool retired;
    };
    for (const Case c : {Case{Qt::Key_Return, false}, Case{Qt::Key_Escape, true}}) {
        // Both flags are reset on each pass, because the Escape case sets them.
        EndOfGame = EndemitMeldung = false;
        app.ZebMitteilung = 4;
        ZebDialogfenster& question = ZebDialogfenster::instance();
        question.showWithin();
        // Return picks Continue, the default, and Escape picks Retire, which sets both end flags;
        // either way the question closes and clears the message code.
        QTest::keyClick(&question, c.key);
        EXPECT_EQ(ZebDialogfenster::find(), nullptr);
        EXPECT_EQ(EndOfGame, c.retired);
        EXPECT_EQ(EndemitMeldung, c.retired);
        EXPECT_EQ(app.ZebMitteilung, 0);
        // The flush makes the next pass's instance() a new question window.
        releaseClosedWindows();
    }
}

TEST_F(AntiquityWindowTest, EndWindowSumsUp) {
    app.ZebJahre = 12;
    app.ZebKornspeicher = 30000;
    app.ZebMorgenLandMenge = 1000;
    ZebulorEndfenster& end = ZebulorEndfenster::instance();
    EXPECT_EQ(end.EndStaticText(0).text(),
              QString("Your lordship goes over 12 years.\nLet's see if you was a good master..."));
    EXPECT_TRUE(end.EndStaticText(1).text().startsWith("You owned 1000 acre's of land.\n"));
    EXPECT_EQ(end.EndStaticText(2).text(), QString("...and pass."));
    // The closing line's rectangle is checked directly; as a one-line label it is also measured in
    // the fit test.
    EXPECT_EQ(end.EndStaticText(2).geometry(), QRect(345, 188, 215, 20));
    end.showWithin();
    // Escape is ignored here, and only Return closes the end window.
    QTest::keyClick(&end, Qt::Key_Escape);
    EXPECT_TRUE(end.isVisible());
    QTest::keyClick(&end, Qt::Key_Return);
    EXPECT_EQ(ZebulorEndfenster::find(), nullptr);
}

TEST_F(AntiquityWindowTest, StartWindowCancelChangesNothing) {
    // Grain 5 and EndOfGame true are markers: Cancel by Escape must leave both as they are and
    // open no play window.
    app.ZebKornspeicher = 5;
    EndOfGame = true;
    ZebulorStartfenster& start = ZebulorStartfenster::instance();
    start.showWithin();
    QTest::keyClick(&start, Qt::Key_Escape);
    EXPECT_EQ(ZebulorStartfenster::find(), nullptr);
    EXPECT_EQ(app.ZebKornspeicher, 5);
    EXPECT_TRUE(EndOfGame);
    EXPECT_EQ(ZebulorSpielfenster::find(), nullptr);
}

TEST_F(AntiquityWindowTest, StartWithAdviceThenPlay) {
    app.ZebKornspeicher = 5;
    app.ZebJahre = 9;
    ZebulorStartfenster& start = ZebulorStartfenster::instance();
    start.showWithin();
    EXPECT_FALSE(start.CheckBox1().isChecked());
    // Space ticks the box, so OK first shows the advice window.
    QTest::keyClick(&start.CheckBox1(), Qt::Key_Space);
    // The act runs before any play window exists; it checks for 15 text blocks in a read-only
    // field and closes the window with Return.
    player.acts = {[](QWidget& advice) {
        auto* window = qobject_cast<ZebulorAdviseWindow*>(&advice);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ZebulorSpielfenster::find(), nullptr);
        EXPECT_EQ(window->EditField1().document()->blockCount(), 15);
        EXPECT_TRUE(window->EditField1().isReadOnly());
        QTest::keyClick(window, Qt::Key_Return);
    }};
    QTest::keyClick(&start, Qt::Key_Return);
    EXPECT_EQ(ZebulorStartfenster::find(), nullptr);
    // OK starts a reign: the marker values 5 and 9 are replaced by the starting 30000 and 0, and
    // the play window opens modal at round 1.
    EXPECT_EQ(app.ZebKornspeicher, 30000);
    EXPECT_EQ(app.ZebJahre, 0);
    ZebulorSpielfenster* play = ZebulorSpielfenster::find();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isVisible());
    EXPECT_NE(play->windowModality(), Qt::NonModal);
    EXPECT_EQ(app.ZebRunde, 1);
    EXPECT_TRUE(player.acts.empty());
    // The next opening shows the box not ticked.
    releaseClosedWindows();
    // instance() after the flush builds a new window, so this checks its initial state and not the
    // old one's.
    EXPECT_FALSE(ZebulorStartfenster::instance().CheckBox1().isChecked());
}

TEST_F(AntiquityWindowTest, AReignPlayedThroughItsWindowsToRetirement) {
    ZebulorSpielfenster::showNew();
    ZebulorSpielfenster& play = *ZebulorSpielfenster::find();
    // One answer for each question of the year, in the order they are asked.
    player.acts = {answer("10"), answer("0"), answer("400")};
    // script supplies the random values that this press draws.
    script({0.5});
    QTest::mouseClick(&play.PushButton1(), Qt::LeftButton);
    EXPECT_EQ(app.ZebRunde, 2);
    // 28960 is 30000 less 640 for ten acres at 64, less the 400 of the third answer.
    EXPECT_EQ(play.StaticText(1).text(),
              QString("There are currently 28960 bushels of corn in the granaries."));
    EXPECT_EQ(play.StaticText(4).text(), QString("One acre of land costs 64 bushels of corn."));

    // This press asks one more question and then shows the annual report, whose two pages each
    // take a Return.
    player.acts = {answer("450"), [](QWidget& report) {
                       QTest::keyClick(&report, Qt::Key_Return);
                       QTest::keyClick(&report, Qt::Key_Return);
                   }};
    script({0.5, 0.0, 0.0, 0.0, 0.0, 0.0});
    QTest::mouseClick(&play.PushButton1(), Qt::LeftButton);
    // The year count reaches 1, and the abdication question opens as a child of the play window.
    EXPECT_EQ(app.ZebJahre, 1);
    ZebDialogfenster* question = ZebDialogfenster::find();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->parentWidget(), &play);
    // Retire is button 1; the play window stays open after it.
    QTest::mouseClick(&question->ZebDialogButtons(1), Qt::LeftButton);
    EXPECT_EQ(ZebulorSpielfenster::find(), &play);  // until the next press

    // The final press must draw no random value: it only ends the reign and opens the end window.
    const uint64_t draws = platform::random().draws();
    QTest::mouseClick(&play.PushButton1(), Qt::LeftButton);
    EXPECT_EQ(platform::random().draws(), draws);
    EXPECT_EQ(ZebulorSpielfenster::find(), nullptr);
    ZebulorEndfenster* end = ZebulorEndfenster::find();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isVisible());
    EXPECT_TRUE(player.acts.empty());
}

TEST_F(AntiquityWindowTest, ANewReignReplacesTheOneBeingPlayed) {
    ZebulorSpielfenster::showNew();
    // A reign is in progress with the abdication question open, and grain 7 marks the old state.
    app.ZebMitteilung = 4;
    app.ZebKornspeicher = 7;
    ZebDialogfenster::instance().showWithin();
    ZebulorStartfenster& start = ZebulorStartfenster::instance();
    start.showWithin();
    // Starting anew closes the question without an end window and shows the play window with a
    // fresh 30000 bushels.
    QTest::keyClick(&start, Qt::Key_Return);
    releaseClosedWindows();
    EXPECT_EQ(ZebDialogfenster::find(), nullptr);
    EXPECT_EQ(ZebulorEndfenster::find(), nullptr);
    ZebulorSpielfenster* play = ZebulorSpielfenster::find();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isVisible());
    EXPECT_EQ(play->StaticText(1).text(),
              QString("There are currently 30000 bushels of corn in the granaries."));
}

// Each one-line label draws its whole text in its rectangle, in both languages.
TEST_F(AntiquityWindowTest, OneLineLabelsFitTheirText) {
    // Adds the translation folder so the German texts are available.
    texts::addTranslationFolder(QUENDAL_SOURCE_TRANSLATIONS);
    for (const char* language : {"english", "german"}) {
        texts::setActiveLanguage(language);
        // instance() builds these windows in the active language.
        std::vector<QLabel*> labels = {&ZebulorStartfenster::instance().ZebulorTitelZeile(0),
                                       &ZebulorStartfenster::instance().ZebulorTitelZeile(1),
                                       &ZebulorStartfenster::instance().ZebulorTitelZeile(2),
                                       &Jahresberichtsfenster::instance().StaticTextTitle(),
                                       &ZebulorEndfenster::instance().EndStaticText(2),
                                       &ZufallswortFenster::instance().LengthWindow()};
        for (QLabel* label : labels) {
            const QFontMetrics metrics(label->font());
            // The font's line height must fit within the label's height and the text's advance
            // within its width, so nothing is clipped.
            EXPECT_LE(metrics.height(), label->height())
                << language << " " << label->objectName().toStdString();
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                << language << " " << label->objectName().toStdString();
        }
        // All windows are closed and flushed so the next language gets freshly built ones.
        for (QWidget* window : QApplication::topLevelWidgets()) window->close();
        releaseClosedWindows();
    }
    // English and the default folders are restored for the tests that follow.
    texts::setActiveLanguage("english");
    texts::clearAddedTranslationFolders();
}

TEST_F(AntiquityWindowTest, ALongScrambledWordShowsWhole) {
    ZufallswortFenster& window = ZufallswortFenster::instance();
    window.show();
    // Scrambled, 26 letters are more than one line of the answer label can hold.
    QTest::keyClicks(&window.EditField1(), "abcdefghijklmnopqrstuvwxyz");
    QTest::keyClick(&window, Qt::Key_Return);
    QLabel& answer = window.AntwortFeld();
    EXPECT_GE(answer.height(), answer.heightForWidth(answer.width()));
    // The Check button moves below the grown label, and the window's bottom moves below the
    // button.
    EXPECT_GT(window.PushButton1(1).y(), answer.geometry().bottom());
    EXPECT_GT(window.height(), window.PushButton1(1).geometry().bottom());
}

TEST_F(AntiquityWindowTest, WordScramble) {
    ZufallswortFenster& window = ZufallswortFenster::instance();
    window.show();
    QTest::keyClicks(&window.EditField1(), "abc");
    // The scripted draws are padded with zeros to 100 values, so any further draw still has a
    // value.
    std::vector<double> draws = {0.75, 0.25, 0.5};
    draws.resize(100, 0.0);
    script(draws);
    QTest::keyClick(&window, Qt::Key_Return);
    // The scrambled word is shown in capitals after the prompt with two spaces between, and the
    // field keeps what was typed.
    EXPECT_EQ(window.AntwortFeld().text(), QString("Do you agree with this word?:  CAB"));
    EXPECT_EQ(window.EditField1().text(), QString("abc"));
    // Unlike the other windows here, this one closes on Escape.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(ZufallswortFenster::find(), nullptr);
}

}  // namespace
