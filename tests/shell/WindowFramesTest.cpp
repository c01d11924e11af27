/*
 * Checks the window frame table in shell::windowFrames against the real windows of the game. Each
 * row's window is opened through the openers map and shown without blocking. The tests then
 * compare its kind and title-bar buttons, the Motif hints derived from those buttons, its fit
 * inside an 800x600 offscreen screen, and, for sheets, their place below the main window's toolbar
 * in each size class. Further tests require the table to name each window once and to cover every
 * member of the Window enum read from Shell.h. The fixture sets up a quiet game and places the
 * main window first, and deletes the top-level windows when each test ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "antiquity/Jahresberichtsfenster.h"
#include "antiquity/ZebDialogfenster.h"
#include "antiquity/ZebMsgfenster.h"
#include "antiquity/ZebulorAdviseWindow.h"
#include "antiquity/ZebulorDialogFenster.h"
#include "antiquity/ZebulorEndfenster.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorStartfenster.h"
#include "antiquity/ZufallswortFenster.h"
#include "bank/BankAmountWindow.h"
#include "bank/BankBesuchen.h"
#include "cargo/Rauswerfen.h"
#include "cargo/TransferCargoWindow.h"
#include "help/HelpWindow.h"
#include "moneylender/Donatewindow.h"
#include "moneylender/ElderMorrekBorrowTextWndw.h"
#include "moneylender/ElderMorrekFenster1Slider.h"
#include "moneylender/ElderMorrekFenster2Slider.h"
#include "moneylender/ElderMorrekSliderWndw.h"
#include "pirates/ui/Piratenfenster.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/TitleBar.h"
#include "savedgames/SaveGamesWndw.h"
#include "shell/WindowFrames.h"
#include "shipyard/BuyCannonWindow.h"
#include "shipyard/BuyShipWindow.h"
#include "shipyard/Buyorrepairwindow.h"
#include "shipyard/ReparaturFenster.h"
#include "shipyard/ReparaturfensterKlein.h"
#include "shipyard/SchiffDestr.h"
#include "support/EngineFixture.h"
#include "tools/CheatsWindow.h"
#include "tools/CommandsWindow.h"
#include "tools/CountCharsWindow.h"
#include "tools/DmgWndw.h"
#include "tools/Voreinstellungen.h"
#include "trade/buy/KaufEinsFenster.h"
#include "trade/buy/KaufFenster.h"
#include "trade/sell/VerkaufEinsFenster.h"
#include "trade/sell/VerkaufsFenster.h"
#include "ui/lifecycle/AboutWindow.h"
#include "ui/lifecycle/Endwindow640.h"
#include "ui/lifecycle/NeuesSpielFenster640.h"
#include "ui/lifecycle/StartFenster.h"
#include "ui/main/Fenster1.h"
#include "voyage/EreignisfensterDialog.h"
#include "voyage/EreignisfensterMsg.h"
#include "voyage/LeavePort.h"

// Every window of the frame table, opened as the game opens it (without waiting for
// the modal ones): it shows the kind and the title-bar buttons of its row, and a sheet
// stands where sheets stand on the main window, in every size class.
namespace {

using quendal_test::EngineTest;

// How each window of the table is opened; a window added to the table adds its line.
const std::map<std::string, std::function<QWidget*()>>& openers() {
    // Built once on first use. Its keys must match the table's window names exactly, and
    // TheTableNamesEachWindowOnce requires both to have the same number of entries.
    static const std::map<std::string, std::function<QWidget*()>> open = {
        {"Fenster1", [] { return &Fenster1::instance(); }},
        {"StartFenster",
         [] {
             StartFenster& splash = StartFenster::instance();
             splash.Event_Open();  // its size class's size
             return &splash;
         }},
        {"NeuesSpielFenster640", [] { return &NeuesSpielFenster640::instance(); }},
        {"Endwindow640", [] { return &Endwindow640::instance(); }},
        {"AboutWindow", [] { return &AboutWindow::instance(); }},
        {"KaufFenster", [] { return &KaufFenster::instance(); }},
        {"KaufEinsFenster", [] { return &KaufEinsFenster::instance(); }},
        {"VerkaufsFenster", [] { return &VerkaufsFenster::instance(); }},
        {"VerkaufEinsFenster", [] { return &VerkaufEinsFenster::instance(); }},
        {"EreignisfensterDialog", [] { return &EreignisfensterDialog::instance(); }},
        {"EreignisfensterMsg", [] { return &EreignisfensterMsg::instance(); }},
        {"LeavePort", [] { return &LeavePort::instance(); }},
        {"ElderMorrekFenster1Slider", [] { return &ElderMorrekFenster1Slider::instance(); }},
        {"ElderMorrekFenster2Slider", [] { return &ElderMorrekFenster2Slider::instance(); }},
        {"Hilfefenster", [] { return &HelpWindow::instance(Window::Hilfefenster); }},
        {"HilfeOriginalFenster",
         [] { return &HelpWindow::instance(Window::HilfeOriginalFenster); }},
        {"HilfeGeldgeberFenster",
         [] { return &HelpWindow::instance(Window::HilfeGeldgeberFenster); }},
        {"BankBesuchen", [] { return &BankBesuchen::instance(); }},
        {"BankDepositWndw", [] { return &BankDepositWndw::instance(); }},
        {"BankWithDrawWndw", [] { return &BankWithDrawWndw::instance(); }},
        {"Buyorrepairwindow", [] { return &Buyorrepairwindow::instance(); }},
        {"BuyShipWindow", [] { return &BuyShipWindow::instance(); }},
        {"BuyCannonWindow", [] { return &BuyCannonWindow::instance(); }},
        {"ReparaturFenster", [] { return &ReparaturFenster::instance(); }},
        {"ReparaturfensterKlein", [] { return &ReparaturfensterKlein::instance(); }},
        {"SchiffDestr", [] { return &SchiffDestr::instance(); }},
        {"ElderMorrekBorrowTextWndw", [] { return &ElderMorrekBorrowTextWndw::instance(); }},
        {"ElderMorrekBorrowSliderWndw", [] { return &ElderMorrekBorrowSliderWndw::instance(); }},
        {"ElderMorrekRepaySliderWndw", [] { return &ElderMorrekRepaySliderWndw::instance(); }},
        {"Donatewindow", [] { return &Donatewindow::instance(); }},
        {"TransferCargoWindow", [] { return &TransferCargoWindow::instance(); }},
        {"Piratenfenster", [] { return &Piratenfenster::instance(0); }},
        {"Piratenfenster1024", [] { return &Piratenfenster::instance(1); }},
        {"Piratenfenster1600", [] { return &Piratenfenster::instance(2); }},
        {"ZebulorSpielfenster", [] { return &ZebulorSpielfenster::instance(); }},
        {"ZebulorStartfenster", [] { return &ZebulorStartfenster::instance(); }},
        {"ZebulorAdviseWindow", [] { return &ZebulorAdviseWindow::instance(); }},
        {"ZebulorDialogFenster", [] { return &ZebulorDialogFenster::instance(); }},
        {"Jahresberichtsfenster", [] { return &Jahresberichtsfenster::instance(); }},
        {"ZebDialogfenster", [] { return &ZebDialogfenster::instance(); }},
        {"ZebMsgfenster", [] { return &ZebMsgfenster::instance(); }},
        {"ZebulorEndfenster", [] { return &ZebulorEndfenster::instance(); }},
        {"ZufallswortFenster", [] { return &ZufallswortFenster::instance(); }},
        {"Rauswerfen", [] { return &Rauswerfen::instance(); }},
        {"SaveGamesWndw", [] { return &SaveGamesWndw::instance(); }},
        {"DmgWndw", [] { return &DmgWndw::instance(); }},
        {"Voreinstellungen", [] { return &Voreinstellungen::instance(); }},
        {"CheatsWindow", [] { return &CheatsWindow::instance(); }},
        {"CountCharsWindow", [] { return &CountCharsWindow::instance(); }},
        {"CommandsWindow", [] { return &CommandsWindow::instance(); }},
    };
    return open;
}

class WindowFrames : public EngineTest {
  protected:
    // Runs before each test: a new quiet game with 5000 in Zahlen(0), then the main window is
    // placed.
    WindowFrames() {
        newQuietGame();
        app.Zahlen(0) = 5000;
        // Centred on the offscreen screen, so that every sheet that fits the screen
        // stands centred on the main window.
        Fenster1::instance().move(100, 140);
    }
    // Deletes the windows that are not children of the main window, then the main window itself,
    // which takes its children with it.
    ~WindowFrames() override {
        // The other windows are the main window's children.
        delete StartFenster::find();
        for (Window help :
             {Window::Hilfefenster, Window::HilfeOriginalFenster, Window::HilfeGeldgeberFenster})
            delete HelpWindow::find(help);
        delete CommandsWindow::find();
        delete Fenster1::find();
    }

    // The window, shown without blocking.
    QWidget* open(const std::string& name) {
        const auto opener = openers().find(name);
        if (opener == openers().end()) {
            ADD_FAILURE() << "no way to open " << name;
            return nullptr;
        }
        QWidget* window = opener->second();
        window->show();
        QCoreApplication::processEvents();
        return window;
    }
};

// For each row, the window's objectName must equal the row name, its window type and buttons must
// match the row, CustomizeWindowHint must be on, the context-help button off, and the window
// visible.
TEST_F(WindowFrames, EveryWindowShowsTheKindAndButtonsOfItsRow) {
    for (const shell::WindowFrame& row : shell::windowFrames()) {
        SCOPED_TRACE(row.window);
        QWidget* window = open(row.window);
        if (!window) continue;
        EXPECT_EQ(window->objectName().toStdString(), row.window);
        EXPECT_EQ(window->windowType(), row.type);
        EXPECT_EQ(platform::titleBarButtons(window), row.buttons);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        EXPECT_TRUE(window->isVisible());
    }
}

// What each window asks of an X11 window manager: both parts of the hints, and exactly
// the buttons of its row, whichever part a window manager reads.
TEST_F(WindowFrames, EveryWindowsHintsAskForTheButtonsOfItsRow) {
    using platform::MotifHints;
    // True when any bit of bit is set in bits.
    const auto has = [](unsigned bits, unsigned bit) { return (bits & bit) != 0; };
    for (const shell::WindowFrame& row : shell::windowFrames()) {
        SCOPED_TRACE(row.window);
        QWidget* window = open(row.window);
        if (!window) continue;
        const std::optional<MotifHints> hints = platform::titleBarHints(window);
        ASSERT_TRUE(hints.has_value());
        // Both the functions and the decorations parts must be declared, so a window manager that
        // reads either part sees the row's buttons.
        EXPECT_EQ(hints->flags, MotifHints::Functions | MotifHints::Decorations);
        EXPECT_TRUE(has(hints->decorations, MotifHints::TitleDecoration));
        EXPECT_TRUE(has(hints->functions, MotifHints::MoveFunction));
        // Minimize and zoom must appear in both parts exactly when the row has the button. Close
        // is checked in the functions part only.
        const bool minimize = has(row.buttons, platform::MinimizeButton);
        const bool zoom = has(row.buttons, platform::ZoomButton);
        EXPECT_EQ(has(hints->decorations, MotifHints::MinimizeDecoration), minimize);
        EXPECT_EQ(has(hints->functions, MotifHints::MinimizeFunction), minimize);
        EXPECT_EQ(has(hints->decorations, MotifHints::MaximizeDecoration), zoom);
        EXPECT_EQ(has(hints->functions, MotifHints::MaximizeFunction), zoom);
        EXPECT_EQ(has(hints->functions, MotifHints::CloseFunction),
                  has(row.buttons, platform::CloseButton));
        // A window counts as resizable when its minimum and maximum sizes differ, and the resize
        // function and handle must agree with that.
        const bool resizable = window->minimumSize() != window->maximumSize();
        EXPECT_EQ(has(hints->functions, MotifHints::ResizeFunction), resizable);
        EXPECT_EQ(has(hints->decorations, MotifHints::ResizeHandleDecoration), resizable);
    }
}

// The offscreen screen is 800x600: size class 0 on the smallest screen the game knows.
TEST_F(WindowFrames, EveryWindowOpensWhollyInsideASmallScreen) {
    // Size class 0 is the smallest layout. The 800x600 assertion below confirms the offscreen
    // platform's screen.
    app.WndwSize = 0;
    const QRect area = Fenster1::instance().screen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(800, 600));
    for (const shell::WindowFrame& row : shell::windowFrames()) {
        // The encounter windows of the larger size classes open only on larger screens.
        if (std::string_view(row.window).starts_with("Piratenfenster1")) continue;
        SCOPED_TRACE(row.window);
        QWidget* window = open(row.window);
        if (!window) continue;
        // The whole frame, title bar included, must lie inside the available area. Bottom and
        // right are printed on failure.
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->frameGeometry().bottom() << " " << window->frameGeometry().right();
        // Every window but the main one is closed after its check, so the next window opens alone.
        if (window != &Fenster1::instance()) window->close();
    }
}

// Counts every row name. Any count above 1 fails, and the distinct names must equal the openers.
// An unknown name must throw NilObjectException, not return a default.
TEST_F(WindowFrames, TheTableNamesEachWindowOnce) {
    std::map<std::string, int> seen;
    for (const shell::WindowFrame& row : shell::windowFrames()) ++seen[row.window];
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
    EXPECT_EQ(seen.size(), openers().size());
    EXPECT_THROW(shell::windowFrame("NoSuchWindow"), platform::NilObjectException);
}

TEST_F(WindowFrames, TheSheetsHaveNoButtonsOrACloseButtonOnly) {
    using platform::CloseButton;
    // Buttons are a bit set: 0 means no buttons, and CloseButton alone means only a close button.
    EXPECT_EQ(shell::windowFrame("KaufFenster").buttons, 0u);
    EXPECT_EQ(shell::windowFrame("KaufEinsFenster").buttons, 0u);
    EXPECT_EQ(shell::windowFrame("Endwindow640").buttons, 0u);
    EXPECT_EQ(shell::windowFrame("VerkaufsFenster").buttons, CloseButton);
    EXPECT_EQ(shell::windowFrame("LeavePort").buttons, CloseButton);
}

// Opens the preferences at the page chosen by LastPrefsTbVar 0 and records its frame. Switching to
// the Firm page and then the Game page must keep the top-left corner and width, and only the Firm
// page may be shorter.
TEST_F(WindowFrames, ThePreferencesWindowKeepsItsPlaceAsItSwitchesPages) {
    app.LastPrefsTbVar = 0;
    auto* prefs = static_cast<Voreinstellungen*>(open("Voreinstellungen"));
    const QRect game = prefs->frameGeometry();
    // The global y of the main window's central widget, which is where the content starts below
    // the toolbar.
    const int contentTop = Fenster1::instance().centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_EQ(game.top(), contentTop);  // the sheet's place, below the toolbar's labels
    for (QAction* page :
         {prefs->ToolbarPrefs1().ToolItemFirm, prefs->ToolbarPrefs1().ToolItemGame}) {
        page->trigger();
        QCoreApplication::processEvents();
        const QRect now = prefs->frameGeometry();
        EXPECT_EQ(now.topLeft(), game.topLeft());
        EXPECT_EQ(now.width(), game.width());
        EXPECT_EQ(now.height() < game.height(), page == prefs->ToolbarPrefs1().ToolItemFirm);
    }
    prefs->close();
}

// The names of the windows the game rules can show: the members of the enum Window, as
// its header declares them.
std::vector<std::string> windowsTheGameShows() {
    std::ifstream in(std::filesystem::path(QUENDAL_SOURCE_DIR) / "engine" / "Shell.h");
    std::stringstream whole;
    whole << in.rdbuf();
    std::string source = whole.str();
    // If the marker is missing, the outer find gives npos, and the search for '{' from npos also
    // gives npos.
    const std::size_t begin = source.find('{', source.find("enum class Window {"));
    const std::size_t end = source.find("};", begin);
    if (begin == std::string::npos || end == std::string::npos) return {};
    // Comments are removed first so that capitalised words inside them are not taken as members.
    const std::string body =
        std::regex_replace(source.substr(begin, end - begin), std::regex("//[^\n]*"), "");
    std::vector<std::string> names;
    // Matches whole words that start with an upper-case letter, so values such as "= 3" are
    // skipped.
    const std::regex member(R"(\b([A-Z]\w*)\b)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), member);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

TEST_F(WindowFrames, EveryWindowTheGameShowsHasARow) {
    const std::vector<std::string> shown = windowsTheGameShows();
    // More than 40 members shows the header was found and parsed, since an unread file gives 0.
    EXPECT_GT(shown.size(), 40u);  // the header was read
    for (const std::string& name : shown) {
        // Each enum member needs both a table row and an opener, or the game could show a window
        // this file never checks.
        EXPECT_NO_THROW(shell::windowFrame(name.c_str())) << name;
        EXPECT_TRUE(openers().count(name)) << name;
    }
}

// The parameter is the size class stored in WndwSize, 0, 1 or 2.
class SheetPlace : public WindowFrames, public ::testing::WithParamInterface<int64_t> {};

// Every sheet must stand centred on the main window with its frame's top at the content's top,
// moved into the screen as little as insideArea moves it. Each size class must find exactly 42
// sheets, each parented to the main window.
TEST_P(SheetPlace, EverySheetStandsCentredBelowTheMainWindowsToolbarWhereTheScreenHasRoom) {
    const QWidget& main = Fenster1::instance();
    const int contentTop = Fenster1::instance().centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    const QRect screen = main.screen()->availableGeometry();
    app.WndwSize = GetParam();
    int sheets = 0;
    for (const shell::WindowFrame& row : shell::windowFrames()) {
        // Every row is opened, and rows whose window is not a platform::Sheet are skipped before
        // the checks.
        QWidget* window = open(row.window);
        if (!qobject_cast<platform::Sheet*>(window)) continue;
        SCOPED_TRACE(row.window);
        ++sheets;
        const QRect frame = window->frameGeometry();
        const QRect mainArea = main.geometry();
        // Centred, its frame's top at the content's top: there, or moved into the
        // screen as little as needed.
        const int centredLeft = mainArea.left() + (mainArea.width() - window->width()) / 2;
        // Subtracting the frame margin, geometry x less frame x, turns the client's left into the
        // frame's left.
        const QRect designed(QPoint(centredLeft - (window->geometry().x() - frame.x()), contentTop),
                             frame.size());
        const QRect expected = platform::insideArea(designed, screen);
        // One pixel of slack covers the halving in centredLeft when the widths differ by an odd
        // number.
        EXPECT_LE(std::abs(frame.left() - expected.left()), 1);
        EXPECT_EQ(frame.top(), expected.top());
        // QRect's bottom is top + height - 1, hence the +1. A sheet that fits below the content
        // top stays there, while one that fits the screen but not that space is pushed up until
        // its bottom meets the screen's.
        if (contentTop + frame.height() <= screen.bottom() + 1) {
            EXPECT_EQ(frame.top(), contentTop);
        } else if (frame.height() <= screen.height()) {
            EXPECT_EQ(frame.bottom(), screen.bottom());
        }
        EXPECT_EQ(window->parentWidget(), &main);
        window->close();
    }
    EXPECT_EQ(sheets, 42);
}

// Runs the sheet test once for each size class, 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(SizeClasses, SheetPlace, ::testing::Values(0, 1, 2));

}  // namespace
