#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <string>
#include <vector>

class App;
class Menu;
struct MenuItem;
class QAction;
class QMainWindow;
class QMenu;

// The visible form of the program's one menu bar. It runs the application's enabling
// pass before a menu opens and before a shortcut is matched, shows the states the pass
// leaves, and hands a chosen item to the handler bound to its name. The Edit items,
// Close and Quit are the desktop's own commands and are handled here.
namespace shell {

class MenuBarWidget : public QMenuBar {
    Q_OBJECT
  public:
    MenuBarWidget(Menu& menu, QWidget* parent = nullptr);

    // Runs the enabling pass and shows its result.
    void updateItems();
    // Shows the menu titles the start-up chose for the screen.
    void showTitles();

    // The action of an item ("ChoosenCMdMenu" with its index number), or nullptr.
    QAction* action(const std::string& name, int64_t index = -1) const;
    // The menu under a title ("CommandsMenu"), or nullptr.
    QMenu* menuOf(const std::string& titleName) const;
    // The items the bar shows.
    Menu& menu() const { return menu_; }

  private:
    struct Entry {
        const MenuItem* item;
        QAction* action;
    };
    void choose(const MenuItem& item);
    void showStates();
    void updateDesktopCommands();

    Menu& menu_;
    std::vector<Entry> entries_;
};

// The keys of a shortcut as the menu bar writes it ("Cmd+Shift+?", "Option+B"):
// Command becomes Ctrl and Option becomes Alt.
QKeySequence keySequence(const std::string& shortcut);
// Every key sequence of an item: its own, for a symbol typed with Shift also as X
// delivers it (Ctrl+Shift+? also as Ctrl+?), and F1 too for the hints.
QList<QKeySequence> keySequences(const MenuItem& item);

// The menu bar of the main window, installed when the window has none yet.
MenuBarWidget& installMenuBar(QMainWindow& mainWindow);
// The main window's menu bar, or nullptr.
MenuBarWidget* menuBar();

// Runs the enabling pass at every ShortcutOverride, so a shortcut sees the state of
// the moment it is pressed. Installed once on the application.
void installShortcutEnabling();

}  // namespace shell
