#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The three items the desktop treats as its standard commands, and the plain item.
enum class MenuItemKind { Plain, AppleMenuItem, PrefsMenuItem, QuitMenuItem };

// One entry of the menu bar: a menu title, an item or a separator (caption "-").
struct MenuItem {
    std::string Name;
    MenuItemKind Kind = MenuItemKind::Plain;
    std::string Text;
    // "Cmd+N", "Cmd+Shift+?", "Option+B" or empty; the shell maps it onto the keys.
    std::string KeyboardShortcut;
    int64_t Index = -1;  // only the members of an item array have one
    bool AutoEnable = false;
    bool Enabled = false;
    bool Visible = true;
    std::string MenuName;  // the title's name; empty for a title

    bool isSeparator() const { return Text == "-"; }
    bool isTitle() const { return MenuName.empty(); }
};

// The program's one menu bar as data: the six menus File, Edit, View, Commands, Window
// and Help with every entry. The enabling pass and the handlers work on it without a
// display; the shell builds the visible menus from it and shows its states.
class Menu {
  public:
    // Builds the whole bar; captions are looked up in the game language now.
    Menu();

    // The process's one bar, built on the first call. A build that fails leaves none,
    // so the next call builds it again.
    static Menu& instance();

    // The entry of that name (and index number), wherever it stands. Raises
    // NilObjectException when the bar holds none.
    MenuItem& item(std::string_view name);
    MenuItem& item(std::string_view name, int64_t index);

    // Every entry in bar order: each title followed by its entries, top to bottom.
    const std::vector<MenuItem>& items() const { return items_; }

    // The state every menu update starts from: enabled exactly when auto-enabled.
    void applyAutoEnable();

  private:
    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // View
    void Untitled3();  // Commands
    void Untitled4();  // Window
    void Untitled5();  // Help

    struct Row {
        const char* name;
        MenuItemKind kind;
        std::string text;
        const char* shortcut;
        int64_t index;
        bool autoEnable;
    };
    void addMenu(const char* title, bool autoEnable, std::string caption,
                 const std::vector<Row>& rows);

    std::vector<MenuItem> items_;
};

// Binds the application object's menu handlers to their items by item name.
void _ApplicationAddMenuHandlers();
