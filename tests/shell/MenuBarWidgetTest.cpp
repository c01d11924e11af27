/*
 * Installs the menu model as a real Qt menu bar on a main window and checks what the player sees
 * and does. This covers titles without mnemonic ampersands, entry order, and key shortcuts
 * translated from the model's Cmd/Option text. It also covers the enabling pass, run whenever a
 * menu is about to show and when a shortcut is pressed, plus edit entries acting on the focused
 * line edit, Close, and Quit. The fixture starts the engine, adds the menu handlers, and installs
 * the bar and the shortcut enabling on a host whose central QLineEdit serves the edit tests. Tests
 * open menus by emitting aboutToShow and choose entries by triggering the action and draining the
 * event queue.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "engine/Menu.h"
#include "shell/MenuBarWidget.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

// The bar in a main window of its own, with the handlers bound to the test's App.
class MenuBarWidgetTest : public EngineTest {
  protected:
    MenuBarWidgetTest() {
        // installMenuBar takes only the host window, and the entries it shows are checked against
        // this test's Menu, attached here through app.MenuBar.
        app.MenuBar = &menu;
        startUp();
        _ApplicationAddMenuHandlers();
        host = std::make_unique<QMainWindow>();
        host->setCentralWidget(new QLineEdit);
        bar = &shell::installMenuBar(*host);
        shell::installShortcutEnabling();
    }

    void showActive(QWidget& window) {
        window.show();
        // Shortcuts and Close depend on the active window, so the helper waits until activation
        // has actually happened; an ASSERT in a void helper ends only the helper, not the test.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QAction& item(const std::string& name, int64_t index = -1) {
        // Looks the action up by its model name and index, with -1 for an entry that has no index.
        QAction* found = bar->action(name, index);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Emitting aboutToShow runs the enabling pass just as opening the menu does, but without a
    // popup and its own event loop.
    void openMenu(const std::string& title) { emit bar->menuOf(title)->aboutToShow(); }
    // Chooses the item; its handler runs once the choosing event is over.
    void choose(const std::string& name, int64_t index = -1) {
        item(name, index).trigger();
        // Without this step the checks that follow would still see the state from before the
        // handler ran.
        QCoreApplication::processEvents();
    }

    Menu menu;
    std::unique_ptr<QMainWindow> host;
    shell::MenuBarWidget* bar = nullptr;
};

TEST_F(MenuBarWidgetTest, ShowsTheSixMenusWithoutMnemonics) {
    QStringList titles;
    for (QAction* title : bar->actions()) titles << title->text();
    // The ampersands of captions such as "&File" are stripped from the shown titles.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Commands", "Window", "Help"}));
    EXPECT_EQ(item("FileCloseMenu").text(), "Close");
    EXPECT_EQ(item("ChoosenCMdMenu", 2).text(), "Sell Merchandise....");
    // An indexed entry's object name carries its index in parentheses.
    EXPECT_EQ(item("ChoosenCMdMenu", 9).objectName(), "ChoosenCMdMenu(9)");
    EXPECT_TRUE(bar->menuOf("ViewMenu")->actions().isEmpty());
    const QList<QAction*> commands = bar->menuOf("CommandsMenu")->actions();
    // Twelve actions: the report toggle, a separator, and the ten commands.
    ASSERT_EQ(commands.size(), 12);
    EXPECT_TRUE(commands[1]->isSeparator());
    EXPECT_EQ(commands.last(), &item("ChoosenCMdMenu", 0));
}

struct KeysCase {
    const char* name;
    int64_t index;
    QList<QKeySequence> keys;
};

class MenuKeys : public MenuBarWidgetTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(MenuKeys, CommandBecomesCtrlAndOptionBecomesAlt) {
    // Cmd becomes Ctrl and Option becomes Alt; an entry with no shortcut text gets an empty list.
    EXPECT_EQ(item(GetParam().name, GetParam().index).shortcuts(), GetParam().keys);
}

// Besides its two Ctrl forms, the Help hints entry also answers to F1.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuKeys,
    ::testing::Values(KeysCase{"FileNewMenu", 0, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
                      KeysCase{"FileNewMenu", 1, {}},
                      KeysCase{"FileQuitMenu", -1, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
                      KeysCase{"Voreinstellungsmenu", -1, {QKeySequence(Qt::CTRL | Qt::Key_Comma)}},
                      KeysCase{"HideCompradorMenuitem", -1, {QKeySequence(Qt::CTRL | Qt::Key_H)}},
                      KeysCase{"ChoosenCMdMenu", 1, {QKeySequence(Qt::ALT | Qt::Key_B)}},
                      KeysCase{"ChoosenCMdMenu", 8, {QKeySequence(Qt::ALT | Qt::Key_R)}},
                      KeysCase{"ChoosenCMdMenu", 9, {QKeySequence(Qt::ALT | Qt::Key_E)}},
                      KeysCase{"ChoosenCMdMenu", 0, {}},
                      // Ctrl+? is how X delivers Ctrl+Shift+? to the shortcuts.
                      KeysCase{
                          "HelpQuendalMenu",
                          -1,
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question),
                           QKeySequence(Qt::CTRL | Qt::Key_Question), QKeySequence(Qt::Key_F1)}},
                      KeysCase{"HelpReadmeMenu", -1, {}}));

TEST_F(MenuBarWidgetTest, OpeningAMenuRunsTheEnablingPass) {
    app.AktuellerOrt = 3;
    // In port 3 with a cannon price set, the pass turns the bank command off and gives it an
    // ellipsis, and it turns buying cannon on.
    app.PriceForNewCannon = 500;
    openMenu("CommandsMenu");
    EXPECT_FALSE(item("ChoosenCMdMenu", 3).isEnabled());
    EXPECT_EQ(item("ChoosenCMdMenu", 3).text(), QStringLiteral("Visit Bank\u2026"));
    EXPECT_TRUE(item("ChoosenCMdMenu", 7).isEnabled());
    EXPECT_FALSE(item("HelpReadmeMenu").isEnabled());

    // Only the main window's title is open, so only the main Window entry is visible; the Window
    // menu's Preferences entry loses the ellipsis its model caption has.
    shell.openTitles = {"Quendal (macOS) Remake"};
    openMenu("WndwMenu");
    EXPECT_TRUE(item("WndwMainItem").isVisible());
    EXPECT_FALSE(item("WndwHintsItem").isVisible());
    EXPECT_EQ(item("WndwPrefsItem").text(), "Preferences");
}

TEST_F(MenuBarWidgetTest, TitlesFollowTheStartUpsChoice) {
    app.Hauptfenster.WndwMenuTitle = "Win.";
    // showTitles reads the title from the main window's state, so a changed WndwMenuTitle appears
    // on the next call while the other titles keep their captions.
    bar->showTitles();
    EXPECT_EQ(bar->menuOf("WndwMenu")->menuAction()->text(), "Win.");
    EXPECT_EQ(bar->menuOf("FileMenu")->menuAction()->text(), "File");
}

TEST_F(MenuBarWidgetTest, AChosenItemReachesItsHandlerWithItsIndex) {
    openMenu("CommandsMenu");
    // Bank is command 3; with no cash, its handler answers with a message. FileNewMenu 1 opens the
    // Zebulor start window, which shows that the index travels with the action.
    choose("ChoosenCMdMenu", 3);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You have no cash, Quendal."});
    openMenu("FileMenu");
    choose("FileNewMenu", 1);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::ZebulorStartfenster});
}

TEST_F(MenuBarWidgetTest, AShortcutSeesTheStateOfTheMomentItIsPressed) {
    showActive(*host);
    app.AktuellerOrt = 3;
    openMenu("CommandsMenu");
    ASSERT_FALSE(item("ChoosenCMdMenu", 3).isEnabled());

    // Back in Hong Kong: no menu was opened since, the key alone must find it enabled.
    app.AktuellerOrt = 0;
    // Alt+V is the bank command's key. The last opened menu left that entry disabled, so this
    // works only if the key press reruns the enabling pass.
    QTest::keyClick(host.get(), Qt::Key_V, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You have no cash, Quendal."});

    // Back in port 2, the pass disables the entry again, so this second press reaches no handler
    // and the message count stays at 1.
    app.AktuellerOrt = 2;
    QTest::keyClick(host.get(), Qt::Key_V, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.messages.size(), 1u);
}

TEST_F(MenuBarWidgetTest, EditItemsActOnTheFocusedTextFieldOnly) {
    auto* field = static_cast<QLineEdit*>(host->centralWidget());
    field->setText("Jardine");
    // Before the host is active and the field is focused, every edit entry is off, even with text
    // in the field.
    openMenu("EditMenu");
    for (const char* name :
         {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        EXPECT_FALSE(item(name).isEnabled()) << name;

    showActive(*host);
    field->setFocus();
    field->deselect();
    openMenu("EditMenu");
    // With the field focused and nothing selected, Select All and Paste are on and Copy is off.
    EXPECT_TRUE(item("EditSelectAll").isEnabled());
    EXPECT_TRUE(item("EditPaste").isEnabled());
    EXPECT_FALSE(item("EditCopy").isEnabled());
    choose("EditSelectAll");
    EXPECT_EQ(field->selectedText(), "Jardine");
    openMenu("EditMenu");
    // Select All left a selection, which makes Cut available; Clear then deletes the selected
    // text.
    EXPECT_TRUE(item("EditCut").isEnabled());
    choose("EditClear");
    EXPECT_EQ(field->text(), "");

    field->setText("Jardine");
    field->selectAll();
    // A read-only field with a selection allows Copy only.
    field->setReadOnly(true);
    openMenu("EditMenu");
    EXPECT_TRUE(item("EditCopy").isEnabled());
    EXPECT_FALSE(item("EditCut").isEnabled());
    EXPECT_FALSE(item("EditPaste").isEnabled());
}

TEST_F(MenuBarWidgetTest, CloseClosesTheActiveWindowButNeverTheMainWindow) {
    showActive(*host);
    openMenu("FileMenu");
    // With only the main window active, Close is off, so the main window cannot be closed this
    // way.
    EXPECT_FALSE(item("FileCloseMenu").isEnabled());

    QPointer<QWidget> help = new QTextEdit;
    // With WA_DeleteOnClose, closing the window deletes it, and the QPointer goes null once it is
    // gone.
    help->setAttribute(Qt::WA_DeleteOnClose);
    showActive(*help);
    openMenu("FileMenu");
    EXPECT_TRUE(item("FileCloseMenu").isEnabled());
    choose("FileCloseMenu");
    // Deferred deletions are flushed so the deletion queued by the close has run before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

TEST_F(MenuBarWidgetTest, QuitAsksBeforeItCloses) {
    app.PlayedYears = 2;
    // After two played years, Quit asks question 4; the canned answer false declines, and the test
    // checks only that the question was asked.
    shell.answers[4] = false;
    openMenu("FileMenu");
    choose("FileQuitMenu");
    EXPECT_EQ(shell.questions, std::vector<int64_t>{4});
}

}  // namespace
