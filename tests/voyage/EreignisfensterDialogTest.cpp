/*
 * Checks the comprador's question sheet. This covers its question text and second-button caption
 * for each question code, its fixed layout and language, and how buttons and keys answer it. It
 * also covers how the quit and retire paths use it. Tests set app.Frage and then either build the
 * sheet with EreignisfensterDialog::instance() or go through app.ShowEreignisDialog(). On the
 * ShowEreignisDialog() path, the fixture's player hands out queued {OK, option} answers and
 * records each question code it was asked. Hooks in windows.onShow record the follow-up windows.
 * After an answer, find() returns nullptr because the sheet is gone. An ended program shows up as
 * a thrown ProcessEnded.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "VoyageTestSupport.h"
#include "platform/widgets/DesktopQueries.h"
#include "texts/Localization.h"
#include "shell/PictureCanvas.h"
#include "voyage/EreignisfensterDialog.h"

namespace {

using quendal_test::ProcessEnded;
using voyage_test::Player;
using voyage_test::VoyageWindowTest;

// Codes 0 and 1 share this question.
const std::string kMorrek = "Do you have business with Elder Brother Morrek, the moneylender?";
const std::string kRepair =
    "Quendal, Mc Pellam from the Hong Kong Shipyards as arrived! He says, \"I see that yer "
    "ship has been blown to hell!! Will ye be wanting repairs?\"\"";

// One row: the question code, the expected question text and the caption of the second button.
struct QuestionCase {
    int64_t frage;
    std::string text;
    std::string second;
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << "question " << c.frage;
}

class QuestionText : public VoyageWindowTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionText, ShowsTheQuestionAndTheSecondCaptionOfTheCode) {
    portState();
    // instance() builds the sheet from app.Frage as it stands at that moment, and Fensterfrage
    // keeps that code.
    app.Frage = GetParam().frage;
    EreignisfensterDialog& sheet = EreignisfensterDialog::instance();
    EXPECT_EQ(sheet.Fensterfrage, GetParam().frage);
    EXPECT_EQ(sheet.StaticText1().text().toStdString(), GetParam().text);
    EXPECT_EQ(sheet.EreignisButton(1).text().toStdString(), GetParam().second);
    EXPECT_EQ(sheet.EreignisButton(0).text(), QString("OK"));
}

// Codes 0 and 1 get "No" as the second caption, and all others get "Cancel". Codes outside 0–4,
// such as 5 and −1, fall back to "Text:".
INSTANTIATE_TEST_SUITE_P(
    Codes, QuestionText,
    ::testing::Values(QuestionCase{0, kMorrek, "No"}, QuestionCase{1, kMorrek, "No"},
                      QuestionCase{2, kRepair, "Cancel"},
                      QuestionCase{3, "Would you really quit Quendal?", "Cancel"},
                      QuestionCase{4, "Do you really want to quit?", "Cancel"},
                      QuestionCase{5, "Text:", "Cancel"}, QuestionCase{-1, "Text:", "Cancel"}));

TEST_F(VoyageWindowTest, QuestionSheetHasItsFixedLayout) {
    portState();
    app.Frage = 1;
    EreignisfensterDialog& sheet = EreignisfensterDialog::instance();
    EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8("Comprador\u00B4s Question"));
    EXPECT_EQ(sheet.size(), QSize(300, 157));
    // Equal minimum and maximum sizes keep the sheet at 300×157.
    EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
    EXPECT_EQ(sheet.StaticText1().geometry(), QRect(20, 14, 260, 87));
    EXPECT_EQ(sheet.EreignisButton(0).geometry(), QRect(211, 119, 69, 20));
    EXPECT_EQ(sheet.EreignisButton(1).geometry(), QRect(101, 119, 98, 20));
    EXPECT_EQ(sheet.StaticText2().geometry(), QRect(57, 119, 41, 22));
    EXPECT_TRUE(sheet.StaticText2().isHidden());
    EXPECT_EQ(sheet.Canvas1().geometry(), QRect(20, 105, 32, 32));
    // OK is the default button and the second button is the cancel button. In the Keys test, this
    // is why Return chooses OK and Escape chooses the second button.
    EXPECT_EQ(sheet.defaultButton(), &sheet.EreignisButton(0));
    EXPECT_EQ(sheet.cancelButton(), &sheet.EreignisButton(1));
    EXPECT_EQ(sheet.EreignisButton(0).objectName(), QString("EreignisButton(0)"));
}

TEST_F(VoyageWindowTest, OKStaysEnglishWhileTheRestFollowsTheGameLanguage) {
    portState();
    texts::setActiveLanguage("german");
    app.Frage = 1;
    EreignisfensterDialog& sheet = EreignisfensterDialog::instance();
    EXPECT_EQ(sheet.windowTitle(), QString("Frage des Kompradors"));
    EXPECT_EQ(sheet.EreignisButton(1).text(), QString("Nein"));
    EXPECT_EQ(sheet.EreignisButton(0).text(), QString("OK"));
    // Switches back to English so that later tests start from English texts.
    texts::setActiveLanguage("english");
}

// ok tells whether OK or the second button is pressed, and option tells whether the option
// modifier is held. frageAfter and antwort are the Frage and FrageAntwort expected once the sheet
// closes.
struct AnswerCase {
    int64_t frage;
    bool ok;
    bool option;
    int64_t shipStatus;
    std::vector<Window> followUps;
    int64_t frageAfter;
    int64_t antwort;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << "question " << c.frage << (c.ok ? " OK" : " second") << (c.option ? " +Option" : "")
        << " at " << c.shipStatus << "%";
}

class Answers : public VoyageWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, OKOpensTheFollowUpOrRecordsTheAnswer) {
    const AnswerCase& c = GetParam();
    portState();
    app.ShipStatus = c.shipStatus;
    app.n = 7;  // scratch, which no answer may touch
    std::vector<Window> followUps;
    for (Window w :
         {Window::ElderMorrekFenster1Slider, Window::ElderMorrekFenster2Slider, Window::SchiffDestr,
          Window::ReparaturFenster, Window::ReparaturfensterKlein}) {
        // Each hook records its window and also checks that the sheet closed before the window
        // opened.
        windows.onShow[w] = [&followUps, w] {
            // The question sheet has left the main window before its follow-up opens.
            EXPECT_EQ(EreignisfensterDialog::find(), nullptr);
            followUps.push_back(w);
        };
    }
    // Queues the single answer the player gives.
    player.answers.push_back({c.ok, c.option});
    app.Frage = c.frage;
    app.ShowEreignisDialog();

    EXPECT_EQ(player.asked, std::vector<int64_t>{c.frage});
    EXPECT_EQ(followUps, c.followUps);
    EXPECT_EQ(app.Frage, c.frageAfter);
    EXPECT_EQ(app.FrageAntwort, c.antwort);
    EXPECT_EQ(app.n, 7);
    EXPECT_EQ(EreignisfensterDialog::find(), nullptr);
}

using W = Window;
// For code 1, OK opens slider 1, or slider 2 with the option, at 98 % and at 99 % alike. For code
// 2, OK opens the large repair window at 98 % and the small one at 99 %, while the option opens
// SchiffDestr. For codes 3 and 4, OK stores 10 and 1 in FrageAntwort. Every OK sets Frage back to
// 0, and a refusal leaves Frage at its code. Codes 0 and 9 open nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Answers,
    ::testing::Values(
        AnswerCase{1, true, false, 98, {W::ElderMorrekFenster1Slider}, 0, 0},
        AnswerCase{1, true, true, 98, {W::ElderMorrekFenster2Slider}, 0, 0},
        AnswerCase{1, true, false, 99, {W::ElderMorrekFenster1Slider}, 0, 0},
        AnswerCase{1, true, true, 99, {W::ElderMorrekFenster2Slider}, 0, 0},
        AnswerCase{1, false, true, 98, {}, 1, 0},
        AnswerCase{2, true, false, 98, {W::ReparaturFenster}, 0, 0},
        AnswerCase{2, true, false, 99, {W::ReparaturfensterKlein}, 0, 0},
        AnswerCase{2, true, true, 98, {W::SchiffDestr}, 0, 0},
        AnswerCase{2, true, true, 99, {W::SchiffDestr}, 0, 0},
        AnswerCase{2, false, false, 98, {}, 2, 0}, AnswerCase{2, false, true, 99, {}, 2, 0},
        AnswerCase{3, true, false, 98, {}, 0, 10}, AnswerCase{3, true, true, 99, {}, 0, 10},
        AnswerCase{3, false, false, 98, {}, 3, 0}, AnswerCase{4, true, false, 98, {}, 0, 1},
        AnswerCase{4, true, true, 99, {}, 0, 1}, AnswerCase{4, false, false, 98, {}, 4, 0},
        AnswerCase{0, true, true, 98, {}, 0, 0}, AnswerCase{9, true, false, 98, {}, 0, 0}));

enum class Key { Return, Enter, AltReturn, AltEnter, Escape, WindowManagerClose };

struct KeyCase {
    Key key;
    std::vector<Window> followUps;
    int64_t frageAfter;
};

// The names follow the order of Key, which the cast uses as an index.
void PrintTo(const KeyCase& c, std::ostream* os) {
    static const char* const names[] = {"Return",    "Enter",  "Alt+Return",
                                        "Alt+Enter", "Escape", "window manager close"};
    *os << names[static_cast<int>(c.key)];
}

class Keys : public VoyageWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// Alt is read from the keyboard as the key is handled, as in the program.
TEST_P(Keys, PressTheButtonsOfTheMoneylenderQuestion) {
    portState();
    platform::installDesktopQueries();
    // A 1024×768 screen fixes the screen size that the question path reads.
    platform::setMainScreenQuery([] { return platform::ScreenSize{1024, 768}; });
    std::vector<Window> followUps;
    for (Window w : {Window::ElderMorrekFenster1Slider, Window::ElderMorrekFenster2Slider})
        windows.onShow[w] = [&followUps, w] { followUps.push_back(w); };

    app.Frage = 1;
    EreignisfensterDialog& sheet = EreignisfensterDialog::instance();
    sheet.show();
    switch (GetParam().key) {
        case Key::Return:
            QTest::keyClick(&sheet, Qt::Key_Return);
            break;
        case Key::Enter:
            QTest::keyClick(&sheet, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Key::AltReturn:
            QTest::keyClick(&sheet, Qt::Key_Return, Qt::AltModifier);
            break;
        case Key::AltEnter:
            QTest::keyClick(&sheet, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
            break;
        case Key::Escape:
            QTest::keyClick(&sheet, Qt::Key_Escape);
            break;
        case Key::WindowManagerClose:
            sheet.windowHandle()->close();
            // The close request is handled only after the event loop turns, so the result is
            // checked afterwards.
            QCoreApplication::processEvents();  // the close presses the button queued
            break;
    }
    EXPECT_EQ(followUps, GetParam().followUps);
    EXPECT_EQ(app.Frage, GetParam().frageAfter);
    EXPECT_EQ(EreignisfensterDialog::find(), nullptr);
    // Clears the dark-appearance and tick-count queries so that no later test sees them.
    platform::setDarkAppearanceQuery({});
    platform::setTickCountQuery({});
}

// Return and keypad Enter press OK and open slider 1. With Alt they open slider 2. Escape and a
// window-manager close press the second button, which opens nothing and leaves Frage at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(KeyCase{Key::Return, {Window::ElderMorrekFenster1Slider}, 0},
                      KeyCase{Key::Enter, {Window::ElderMorrekFenster1Slider}, 0},
                      KeyCase{Key::AltReturn, {Window::ElderMorrekFenster2Slider}, 0},
                      KeyCase{Key::AltEnter, {Window::ElderMorrekFenster2Slider}, 0},
                      KeyCase{Key::Escape, {}, 1}, KeyCase{Key::WindowManagerClose, {}, 1}));

TEST_F(VoyageWindowTest, TheRepairQuestionRightAfterTheMoneylendersIsAskedOnANewSheet) {
    portState();
    app.ShipStatus = 60;
    player.answers = {{true, false}, {true, false}};
    script({0.5});  // the repair cost of the visit
    // An empty hook lets the slider window open without doing anything.
    windows.onShow[Window::ElderMorrekFenster1Slider] = [] {};
    app.Frage = 1;
    app.ShowEreignisDialog();
    // The repair cost is set between the two questions, as on a port visit.
    app.ErmittleReparaturkosten();
    app.Frage = 2;
    app.ShowEreignisDialog();
    EXPECT_EQ(player.asked, (std::vector<int64_t>{1, 2}));
    // EreignisfensterDialog appears twice, so the repair question gets a sheet of its own after
    // the moneylender's sheet closed.
    EXPECT_EQ(windows.shown,
              (std::vector<Window>{Window::EreignisfensterDialog, Window::ElderMorrekFenster1Slider,
                                   Window::EreignisfensterDialog, Window::ReparaturFenster}));
}

// A ship at 10 % leaves 10 in the scratch value n, which once passed for a confirmed
// retirement.
class QuitAtTenPercent : public VoyageWindowTest {
  protected:
    void SetUp() override {
        portState();
        app.ShipStatus = 10;
        app.SchiffszustandErmitteln();
        // Stops the test if the 10 % ship leaves anything other than 10 in n.
        ASSERT_EQ(app.n, 10);
    }
};

TEST_F(QuitAtTenPercent, FromTheSecondYearAQuitIsAskedAndCancelKeepsTheGame) {
    // From the second year onward, quitting asks question 4. The queued refusal keeps the game
    // running.
    app.PlayedYears = 2;
    player.answers.push_back({false});
    app.Beenden();  // returns: the quit was refused
    EXPECT_EQ(player.asked, std::vector<int64_t>{4});
    EXPECT_TRUE(app.LaufendesSpiel);
}

TEST_F(QuitAtTenPercent, FromTheSecondYearOKOnTheQuitQuestionQuits) {
    app.PlayedYears = 2;
    player.answers.push_back({true});
    // OK on question 4 ends the program.
    EXPECT_THROW(app.Beenden(), ProcessEnded);
    EXPECT_EQ(player.asked, std::vector<int64_t>{4});
}

TEST_F(QuitAtTenPercent, InTheFirstYearsAQuitIsNotAsked) {
    app.PlayedYears = 1;
    // In the first year the program ends without asking anything.
    EXPECT_THROW(app.Beenden(), ProcessEnded);
    EXPECT_TRUE(player.asked.empty());
}

TEST_F(QuitAtTenPercent, CancelOnTheRetireQuestionKeepsTheGameRunning) {
    app.PlayedYears = 3;
    player.answers.push_back({false});
    // Retiring asks question 3. Cancel leaves the game running and Frage at 3.
    app.RetireMethod();
    EXPECT_EQ(player.asked, std::vector<int64_t>{3});
    EXPECT_TRUE(app.LaufendesSpiel);
    EXPECT_EQ(app.Frage, 3);
}

TEST_F(QuitAtTenPercent, OKOnTheRetireQuestionQuitsWithoutAskingAgain) {
    app.PlayedYears = 3;
    player.answers.push_back({true});
    try {
        app.RetireMethod();
        ADD_FAILURE() << "retiring did not end the program";
    } catch (const ProcessEnded& ended) {
        // Retiring ends the program with status 0, and question 4 is not asked afterwards.
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_EQ(player.asked, std::vector<int64_t>{3});
}

}  // namespace
