/*
 * Tests the new-game dialog both on its own and as the app's new-game flow reaches it. Most tests
 * open the real dialog without a modal loop through the fixture, drive it with clicks, keys or
 * direct action calls, and check what it writes into the app: the firm name, the start option, the
 * result and the flag au. Parameterized suites cover which buttons are offered, how the firm name
 * is cut, and which loader Open Game reaches. Tests that go through app.NeuesSpiel queue one step
 * per dialog opening in newGameSteps and script the arrival, then check that nothing scripted is
 * left. The last test swaps the fixture's hook to run the real modal loop.
 */
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "LifecycleTestSupport.h"
#include "platform/widgets/MainWindow.h"
#include "shell/WindowOpeners.h"
#include "ui/lifecycle/NeuesSpielFenster640.h"

namespace {

using lifecycle_test::inWindow;
using lifecycle_test::LifecycleTest;

// Adds only opened(), which runs the dialog's opening steps and shows it but starts no modal loop,
// so the test body can drive it directly.
class NewGameDialog : public LifecycleTest {
  protected:
    NeuesSpielFenster640& opened() {
        return lifecycle_test::openedWithoutLoop<NeuesSpielFenster640>();
    }
};

TEST_F(NewGameDialog, IsBuiltAsDesigned) {
    NeuesSpielFenster640& d = opened();
    EXPECT_EQ(d.windowTitle(), "New Quendal");
    EXPECT_EQ(d.size(), QSize(340, 235));
    // Equal minimum and maximum sizes mean the player cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    lifecycle_test::expectDesign({
        {&d.EditField1(), "EditField1", {13, 46, 168, 22}, "Quendal"},
        {&d.NeuesSpiel(0), "NeuesSpiel(0)", {247, 202, 69, 20}, "OK"},
        {&d.NeuesSpiel(1), "NeuesSpiel(1)", {137, 202, 98, 20}, "Open Game\u2026"},
        {&d.GroupBox1(), "GroupBox1", {13, 80, 303, 99}, "Do you want to start\u2026"},
        {&d.KanonenOderGeld(0), "KanonenOderGeld(0)", {19, 97, 288, 20}, "with Cash and Dept"},
        {&d.KanonenOderGeld(1),
         "KanonenOderGeld(1)",
         {19, 135, 288, 20},
         "with five guns and no cash"},
        {&d.Texte(1), "Texte(1)", {35, 114, 146, 20}, "(But without cannons)"},
        {&d.Texte(2), "Texte(2)", {35, 151, 272, 20}, "(and without debt!)"},
        {&d.Texte(3), "Texte(3)", {189, 48, 127, 20}, "(Up to 20 Characters)"},
        {&d.NeuesSpiel(2), "NeuesSpiel(2)", {13, 202, 98, 20}, "Cancel"},
        {&d.Texte(0), "Texte(0)", {13, 14, 303, 20}, "Quendal, what will you name your firm?"},
    });
    EXPECT_TRUE(d.Texte(0).font().bold());
    EXPECT_EQ(d.defaultButton(), &d.NeuesSpiel(0));
    EXPECT_EQ(d.cancelButton(), &d.NeuesSpiel(2));
    // Tab order: the name, OK, Open Game, the two options, Cancel; labels take no focus.
    const std::vector<QWidget*> expected{&d.EditField1(),       &d.NeuesSpiel(0),
                                         &d.NeuesSpiel(1),      &d.KanonenOderGeld(0),
                                         &d.KanonenOderGeld(1), &d.NeuesSpiel(2)};
    // The walk starts after the name field and stops when the chain comes back to it, keeping only
    // widgets that take Tab focus. The field is then put in front, so the vector is the Tab cycle
    // read from the name field.
    std::vector<QWidget*> chain;
    for (QWidget* w = d.EditField1().nextInFocusChain(); w != &d.EditField1();
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    chain.insert(chain.begin(), &d.EditField1());
    EXPECT_EQ(chain, expected);
}

// Option 1 and an empty name are preset. Opening must check option 0, write 0 back to
// app.Startenmit and fill the field with the default name.
TEST_F(NewGameDialog, OpeningSelectsCashAndDebtAndFillsAnEmptyName) {
    app.Startenmit = 1;
    app.NameDerFirma.clear();
    NeuesSpielFenster640& d = opened();
    EXPECT_TRUE(d.KanonenOderGeld(0).isChecked());
    EXPECT_FALSE(d.KanonenOderGeld(1).isChecked());
    EXPECT_EQ(app.Startenmit, 0);
    EXPECT_EQ(d.EditField1().text(), "Quendal");
    // Cancel is pressed to show that the default name reached app.NameDerFirma when the dialog
    // opened, not when it was confirmed.
    d.NeuesSpiel(2).click();
    EXPECT_EQ(app.NameDerFirma, "Quendal");  // also after Cancel
}

// One row gives the start-up flag and the saved-games path, and says whether Open Game and Cancel
// must be both visible and enabled.
struct OfferCase {
    bool programmstart;
    const char* path;
    bool openGame, cancel;
};

class NewGameOffers : public NewGameDialog, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(NewGameOffers, OpenGameNeedsAFolderAndCancelIsNotOfferedAtStartUp) {
    app.Programmstart = GetParam().programmstart;
    app.PathtosavedGames = GetParam().path;
    NeuesSpielFenster640& d = opened();
    EXPECT_EQ(d.NeuesSpiel(1).isVisible(), GetParam().openGame);
    EXPECT_EQ(d.NeuesSpiel(1).isEnabled(), GetParam().openGame);
    EXPECT_EQ(d.NeuesSpiel(2).isVisible(), GetParam().cancel);
    EXPECT_EQ(d.NeuesSpiel(2).isEnabled(), GetParam().cancel);
}

// In this table Open Game is offered only with a real folder path, and never with an empty path or
// the "Not available yet" text. Cancel is offered only when the game is not starting up.
INSTANTIATE_TEST_SUITE_P(Cases, NewGameOffers,
                         ::testing::Values(OfferCase{true, "", false, false},
                                           OfferCase{true, "Not available yet", false, false},
                                           OfferCase{true, "/home/q/Saved", true, false},
                                           OfferCase{false, "", false, true},
                                           OfferCase{false, "/home/q/Saved", true, true}));

// At start-up Escape, a window-manager close and close() are all tried. After the posted events
// have run, the dialog is still shown and is still what find() returns.
TEST_F(NewGameDialog, AtStartUpEscapeAndTheWindowCloseDoNothing) {
    app.Programmstart = true;
    NeuesSpielFenster640& d = opened();
    QTest::keyClick(&d, Qt::Key_Escape);
    lifecycle_test::windowManagerClose(&d);
    d.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(NeuesSpielFenster640::find(), &d);
}

// Later, Escape and the window's close are Cancel.
TEST_F(NewGameDialog, LaterEscapeAndTheWindowCloseCancel) {
    // One pass uses Escape and one a window-manager close, which arrives as an event and so needs
    // processEvents. Each pass presets au and the OK result and types a new name, so the checks
    // show that Cancel cleared au, set Cancel and kept "Old".
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        app.NameDerFirma = "Old";
        NeuesSpielFenster640& d = opened();
        d.EditField1().setText("New");
        app.au = true;
        app.NeuesSpielErgebnis = NewGameResult::OK;
        if (byKey) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            lifecycle_test::windowManagerClose(&d);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(NeuesSpielFenster640::find(), nullptr);
        EXPECT_FALSE(app.au);
        EXPECT_EQ(app.NeuesSpielErgebnis, NewGameResult::Cancel);
        EXPECT_EQ(app.NameDerFirma, "Old");
    }
}

// The point (5, 10) is in the radio button's own coordinates, so it lands on its text. Option 1
// and then option 0 are clicked, app.Startenmit follows each click, and only one button stays
// checked.
TEST_F(NewGameDialog, TheOptionFollowsTheLastPressedRadioButton) {
    NeuesSpielFenster640& d = opened();
    // On the button's text: a radio button takes presses there, not right of it.
    QTest::mouseClick(&d.KanonenOderGeld(1), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(app.Startenmit, 1);
    QTest::mouseClick(&d.KanonenOderGeld(0), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(app.Startenmit, 0);
    EXPECT_TRUE(d.KanonenOderGeld(0).isChecked());
    EXPECT_FALSE(d.KanonenOderGeld(1).isChecked());
}

// Return acts on the default button, OK. Of the 25 typed letters, the first 20 (A to T) are
// stored, and app.Startenmit keeps the 1 set before the press.
TEST_F(NewGameDialog, ReturnConfirmsWithTheFirstTwentyCharacters) {
    NeuesSpielFenster640& d = opened();
    d.EditField1().setText("ABCDEFGHIJKLMNOPQRSTUVWXY");
    app.Startenmit = 1;
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(NeuesSpielFenster640::find(), nullptr);
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.NeuesSpielErgebnis, NewGameResult::OK);
    EXPECT_EQ(app.NameDerFirma, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(app.Startenmit, 1);
}

struct NameCase {
    QString typed;
    QString stored;
};

// firmName is static, so this suite needs neither the dialog nor the engine fixture.
class FirmName : public ::testing::TestWithParam<NameCase> {};

TEST_P(FirmName, IsTheFirstTwentyCodePoints) {
    EXPECT_EQ(NeuesSpielFenster640::firmName(GetParam().typed), GetParam().stored);
}

// One code point that takes two UTF-16 units, so cutting by units and cutting by code points give
// different results.
const QString kShip = QString::fromUtf8("\U0001F6A2");  // a surrogate pair in UTF-16

// Nineteen letters plus the ship are 20 code points in 21 units, so the ship is kept. Twenty
// letters plus the ship lose the ship. Twenty-one ships keep 20, which is 40 units. The umlaut
// name is cut after "Hande", its 20th character.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirmName,
    ::testing::Values(NameCase{"", ""}, NameCase{"Jardine", "Jardine"},
                      NameCase{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
                      NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
                      NameCase{"ABCDEFGHIJKLMNOPQRS" + kShip + "Z", "ABCDEFGHIJKLMNOPQRS" + kShip},
                      NameCase{"ABCDEFGHIJKLMNOPQRST" + kShip, "ABCDEFGHIJKLMNOPQRST"},
                      NameCase{kShip.repeated(21), kShip.repeated(20)},
                      NameCase{QString::fromUtf8("M\u00FCller & S\u00F6hne Handelshaus"),
                               QString::fromUtf8("M\u00FCller & S\u00F6hne Hande")}));

// Unlike opening, confirming does not fill in the default name, so an empty field is stored as
// empty.
TEST_F(NewGameDialog, OkWithAnEmptyFieldStoresAnEmptyName) {
    NeuesSpielFenster640& d = opened();
    d.EditField1().clear();
    d.NeuesSpiel(0).click();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.NameDerFirma, "");
}

// The clipboard holds CR, a tab, U+2028 and LF between the letters. After the paste only "ABCDE"
// is left, with the cursor at its end (5), and textEdited fired once, so writing back the cleaned
// text raised no second signal.
TEST_F(NewGameDialog, APastedNameLosesItsControlCharactersInOneChange) {
    NeuesSpielFenster640& d = opened();
    d.EditField1().clear();
    QSignalSpy edits(&d.EditField1(), &QLineEdit::textEdited);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("AB\rC\tD\u2028E\n"));
    d.EditField1().paste();
    EXPECT_EQ(d.EditField1().text(), "ABCDE");
    EXPECT_EQ(d.EditField1().cursorPosition(), 5);
    EXPECT_EQ(edits.count(), 1);  // writing the cleaned text back raised no change
}

// The field opens with the default name, and the cursor is put after "Qu". Typing "x" inserts
// there, giving "Quxendal", but the cursor ends at 8, the end of the text.
TEST_F(NewGameDialog, TypingInTheMiddlePutsTheInsertionPointAtTheEnd) {
    NeuesSpielFenster640& d = opened();
    d.EditField1().setCursorPosition(2);
    QTest::keyClicks(&d.EditField1(), "x");
    EXPECT_EQ(d.EditField1().text(), "Quxendal");
    EXPECT_EQ(d.EditField1().cursorPosition(), 8);
}

// ---- Through App.NeuesSpiel ----

TEST_F(NewGameDialog, BothStartOptionsSetUpTheirGame) {
    // Each case gives the option to click and the expected Zahlen(0), Zahlen(1) and Zahlen(3),
    // which the case fields name as cash, cannons and debt.
    struct Case {
        int64_t option, cash, cannons, debt;
    };
    // Each option gets a fresh start-up, one queued dialog step and one scripted arrival.
    // app.NeuesSpiel opens the dialog, and the step names the firm, clicks the option and presses
    // OK. The game it sets up then carries that option's numbers.
    for (const Case c : {Case{0, 400, 0, 5000}, Case{1, 0, 5, 0}}) {
        SCOPED_TRACE(c.option);
        startUp();
        newGameSteps.push_back([c](NeuesSpielFenster640& d) {
            d.EditField1().setText("Jardine");
            QTest::mouseClick(&d.KanonenOderGeld(c.option), Qt::LeftButton, {}, QPoint(5, 10));
            d.NeuesSpiel(0).click();
        });
        script(quendal_test::quietHongKongArrival());
        app.NeuesSpiel();
        EXPECT_EQ(app.NameDerFirma, "Jardine");
        EXPECT_EQ(app.Zahlen(0), c.cash);
        EXPECT_EQ(app.Zahlen(1), c.cannons);
        EXPECT_EQ(app.Zahlen(3), c.debt);
        EXPECT_EQ(app.ShipsHold, 60);
        EXPECT_EQ(app.Year, 1860);
        EXPECT_EQ(app.Month, 1);
        EXPECT_EQ(scriptedLeft(), 0u);
    }
}

// After Play again, Cancel leaves the lost game in play as it was.
TEST_F(NewGameDialog, CancelLeavesTheGameAsItWas) {
    // The first step presses OK with option 0 to start a quiet game. ShipStatus and cash are then
    // changed, and the second step picks option 1 and presses Cancel. Unchanged values show that
    // Cancel set nothing up.
    newGameSteps.push_back(press(0));
    newQuietGame();
    app.ShipStatus = 0;
    app.Zahlen(0) = 77;
    newGameSteps.push_back(press(2, 1));
    app.NeuesSpiel();
    EXPECT_EQ(app.ShipStatus, 0);
    EXPECT_EQ(app.Zahlen(0), 77);
}

// Open Game, and the loader finds no game: with no game begun yet the new-game window
// comes back. The browser opens when a saved-games folder is known, else the import's
// open dialog.
struct LoaderCase {
    const char* name;
    const char* path;
    bool browser;  // which loader Open Game must reach
};

class NestedNewGame : public NewGameDialog, public ::testing::WithParamInterface<LoaderCase> {};

// The first dialog takes Open Game, the loader chosen by the path finds nothing, and a second
// dialog confirms five guns as "Inner". The checks require exactly one dialog pair, one loader run
// and a single game, the inner one.
TEST_P(NestedNewGame, TheGameOfTheSecondDialogIsTheOnlyOne) {
    const LoaderCase& c = GetParam();
    startUp();
    app.Programmstart = true;
    app.PathtosavedGames = c.path;
    // Stands in as the main window so the test can see whether it was repainted before the loader
    // ran.
    lifecycle_test::PaintCounter main;
    main.resize(100, 100);
    main.show();
    // The window must be exposed before paint events can reach it, and the assert stops the test
    // if it never is.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    platform::setMainWindow(&main);

    std::vector<std::string> reached;
    // Records which loader ran. At that moment the dialog must already be gone and the main window
    // repainted since its count was reset.
    const auto reach = [&](const char* which) {
        reached.push_back(which);
        // The dialog is gone and the main window repainted before the loader runs.
        EXPECT_EQ(NeuesSpielFenster640::find(), nullptr);
        EXPECT_GE(main.paints, 1);
    };
    shell.onShow[Window::SaveGamesWndw] = [&] { reach("browser"); };
    // Returning no path makes the import's open dialog give no file, so the loader loads nothing.
    shell.onChooseFile = [&](const FileChoice&) {
        reach("import");
        return std::optional<std::filesystem::path>();
    };

    newGameSteps.push_back([](NeuesSpielFenster640& d) {
        d.EditField1().setText("Dropped");
        d.NeuesSpiel_Action(1);
    });
    newGameSteps.push_back([](NeuesSpielFenster640& d) {
        d.EditField1().setText("Inner");
        QTest::mouseClick(&d.KanonenOderGeld(1), Qt::LeftButton, {}, QPoint(5, 10));
        d.NeuesSpiel_Action(0);
    });
    // The count is reset after showing so that only repaints during app.NeuesSpiel are counted.
    main.paints = 0;
    script(quendal_test::quietHongKongArrival());
    app.NeuesSpiel();
    // Unsets the main window before the local PaintCounter is destroyed.
    platform::setMainWindow(nullptr);

    EXPECT_EQ(newGameDialogs, 2);
    EXPECT_EQ(reached, std::vector<std::string>{c.browser ? "browser" : "import"});
    EXPECT_EQ(app.NameDerFirma, "Inner");
    EXPECT_EQ(app.Zahlen(1), 5);
    // A serial of 1 means only one game was set up over the whole nested flow.
    EXPECT_EQ(app.GameSerial, 1);
    // The load that loaded nothing made no month step: the new game's first month.
    EXPECT_EQ(app.Month, 1);
    EXPECT_EQ(scriptedLeft(), 0u);
}

// Each instance takes its test name from the case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, NestedNewGame,
                         ::testing::Values(LoaderCase{"browser", "/home/q/Saved", true},
                                           LoaderCase{"import", "Not available yet", false},
                                           LoaderCase{"importNoFolder", "", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The real modal loop, as the shell runs it.
TEST_F(NewGameDialog, TheShellShowsItModally) {
    // Replaces the fixture's scripted hook with one that queues the player's actions and then
    // calls shell::openModal. The queued lambda runs only once the modal loop processes events; it
    // checks modality, types a name and presses Return, which ends the loop.
    shell.onShow.erase(Window::NeuesSpielFenster640);
    shell.onShow[Window::NeuesSpielFenster640] = [] {
        QMetaObject::invokeMethod(
            qApp,
            [] {
                NeuesSpielFenster640* d = NeuesSpielFenster640::find();
                ASSERT_NE(d, nullptr);
                EXPECT_TRUE(d->isModal());
                d->EditField1().setText("Modal");
                QTest::keyClick(d, Qt::Key_Return);
            },
            Qt::QueuedConnection);
        EXPECT_TRUE(shell::openModal(Window::NeuesSpielFenster640));
    };
    // The result comes from the real loop: Return confirmed, the name was stored, and the dialog
    // is gone.
    EXPECT_EQ(app.DisplayNewGameWndw(), NewGameResult::OK);
    EXPECT_EQ(app.NameDerFirma, "Modal");
    EXPECT_EQ(NeuesSpielFenster640::find(), nullptr);
}

}  // namespace
