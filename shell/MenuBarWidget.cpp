/*
 * Builds a QMenuBar from the application's Menu items and keeps it in step with them. Each item
 * gets a QAction, which is recorded with it in entries_. updateItems runs the App's enabling pass,
 * copies Text, Enabled and Visible onto the actions, and then sets the Edit items and Close from
 * the live focus and window state. A chosen item goes to choose, which handles the desktop
 * commands itself and otherwise calls the handler that App::MenuHandlers holds for the item's
 * name. A static QPointer remembers the installed bar, and an application-wide event filter runs
 * the pass before shortcuts are matched.
 */
#include "shell/MenuBarWidget.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <optional>

#include "engine/App.h"
#include "engine/Menu.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/EditCommands.h"

namespace shell {

namespace {

// QPointer clears itself when the bar is destroyed, so menuBar() then returns nullptr rather than
// a dangling pointer.
QPointer<MenuBarWidget>& installed() {
    static QPointer<MenuBarWidget> bar;
    return bar;
}

// Indexed items share a name, so the index is appended to keep object names apart:
// "ChoosenCMdMenu" with Index 2 becomes "ChoosenCMdMenu(2)". An index of -1 leaves the name as it
// is.
QString actionName(const MenuItem& item) {
    QString name = QString::fromStdString(item.Name);
    if (item.Index >= 0) name += QStringLiteral("(%1)").arg(item.Index);
    return name;
}

// Qt uses these roles to move About, Preferences and Quit to where the platform expects them.
// Plain items stay in their menu.
QAction::MenuRole roleOf(MenuItemKind kind) {
    switch (kind) {
        case MenuItemKind::AppleMenuItem:
            return QAction::AboutRole;
        case MenuItemKind::PrefsMenuItem:
            return QAction::PreferencesRole;
        case MenuItemKind::QuitMenuItem:
            return QAction::QuitRole;
        case MenuItemKind::Plain:
            break;
    }
    return QAction::NoRole;
}

// The window that Close would close: the active one, unless it is modal or the main
// window (which closes only through Quit).
QWidget* closableWindow(const QWidget* mainWindow) {
    QWidget* active = QApplication::activeWindow();
    if (!active || active == mainWindow || active->isModal()) return nullptr;
    // Close is refused while any modal widget is open, even when the active window is not that
    // modal one.
    if (QApplication::activeModalWidget()) return nullptr;
    return active;
}

// The start-up's choice of title for the screen, where it made one.
const std::string* chosenTitle(const std::string& titleName) {
    const App* app = App::find();
    // With no App, with a name other than the three below, or with an empty chosen title, the
    // caller falls back to the item's own Text.
    if (!app) return nullptr;
    const MainWindowModel& m = app->Hauptfenster;
    const std::string* title = nullptr;
    if (titleName == "EditMenu") title = &m.EditMenuTitle;
    if (titleName == "ViewMenu") title = &m.ViewMenuTitle;
    if (titleName == "WndwMenu") title = &m.WndwMenuTitle;
    return title && !title->empty() ? title : nullptr;
}

class ShortcutEnabling : public QObject {
  public:
    using QObject::QObject;

  protected:
    // ShortcutOverride arrives before Qt matches a key against shortcuts, so refreshing Enabled
    // here lets a shortcut see the current state. The filter only observes: it returns the base
    // result, so the event still reaches its target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            if (MenuBarWidget* bar = menuBar()) platform::guarded([bar] { bar->updateItems(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Items arrive in menu order: a title opens a new QMenu, and each following item or separator
// joins the latest one. Entries keep pointers into menu_.items(), and the chosen-callback captures
// the item by reference, so those items must stay in place for as long as the bar exists.
MenuBarWidget::MenuBarWidget(Menu& menu, QWidget* parent) : QMenuBar(parent), menu_(menu) {
    setObjectName(QStringLiteral("Menu"));
    QMenu* current = nullptr;
    for (const MenuItem& item : menu_.items()) {
        QAction* action = nullptr;
        if (item.isTitle()) {
            current = addMenu(platform::mnemonicFreeText(item.Text));
            current->setObjectName(QString::fromStdString(item.Name));
            // The enabling pass runs each time a menu is about to show, so its items reflect the
            // moment it opens.
            platform::onEvent(current, &QMenu::aboutToShow, [this] { updateItems(); });
            action = current->menuAction();
        } else if (item.isSeparator()) {
            action = current->addSeparator();
        } else {
            action = current->addAction(platform::mnemonicFreeText(item.Text));
            action->setShortcuts(keySequences(item));
            // The bar serves every window, as the desktop's one menu bar would.
            action->setShortcutContext(Qt::ApplicationShortcut);
            action->setMenuRole(roleOf(item.Kind));
            // Runs once the menu has closed (or after the shortcut's key event).
            platform::onChosen(action, [this, &item] { choose(item); });
        }
        action->setObjectName(actionName(item));
        entries_.push_back({&item, action});
    }
    // Shows the states as they stand before any pass has run; showTitles then replaces the default
    // title texts with any the start-up chose.
    showStates();
    showTitles();
}

// The order matters. Event_EnableMenuItems sets the items' fields, showStates copies them, and
// updateDesktopCommands then overrides the Edit and Close actions, which would otherwise keep the
// values from the pass.
void MenuBarWidget::updateItems() {
    App::instance().Event_EnableMenuItems();
    showStates();
    updateDesktopCommands();
}

void MenuBarWidget::showStates() {
    for (const Entry& entry : entries_) {
        // A title stays enabled, so its menu can always open and run the pass.
        if (entry.item->isTitle() || entry.item->isSeparator()) continue;
        // Text is copied again each time, so text that the pass changes shows too.
        entry.action->setText(platform::mnemonicFreeText(entry.item->Text));
        entry.action->setEnabled(entry.item->Enabled);
        entry.action->setVisible(entry.item->Visible);
    }
}

void MenuBarWidget::showTitles() {
    for (const Entry& entry : entries_) {
        if (!entry.item->isTitle()) continue;
        const std::string* chosen = chosenTitle(entry.item->Name);
        entry.action->setText(platform::mnemonicFreeText(chosen ? *chosen : entry.item->Text));
    }
}

void MenuBarWidget::updateDesktopCommands() {
    // With no focused text field, canRun is false for each Edit command, so every Edit item
    // disables. window() is the main window the bar sits in, which closableWindow excludes.
    QWidget* field = focusedTextField();
    for (const Entry& entry : entries_) {
        if (const auto command = editCommandOf(entry.item->Name))
            entry.action->setEnabled(canRun(*command, field));
    }
    if (QAction* close = action("FileCloseMenu")) close->setEnabled(closableWindow(window()));
}

void MenuBarWidget::choose(const MenuItem& item) {
    // Edit commands and Close are handled here without the App. Quit always goes to Beenden. Any
    // other item calls the handler bound to its name with its Index, and an unbound name does
    // nothing.
    if (const auto command = editCommandOf(item.Name)) return run(*command, focusedTextField());
    if (item.Name == "FileCloseMenu") {
        if (QWidget* closing = closableWindow(window())) closing->close();
        return;
    }
    App& app = App::instance();
    if (item.Kind == MenuItemKind::QuitMenuItem) return app.Beenden();
    const auto handler = app.MenuHandlers.find(item.Name);
    if (handler != app.MenuHandlers.end()) handler->second(item.Index);
}

QAction* MenuBarWidget::action(const std::string& name, int64_t index) const {
    // Name and index must both match, so the default -1 finds only unindexed items.
    for (const Entry& entry : entries_)
        if (entry.item->Name == name && entry.item->Index == index) return entry.action;
    return nullptr;
}

QMenu* MenuBarWidget::menuOf(const std::string& titleName) const {
    QAction* title = action(titleName);
    return title ? title->menu() : nullptr;
}

QKeySequence keySequence(const std::string& shortcut) {
    // Only the written prefixes are rewritten: "Cmd+Shift+?" becomes "Ctrl+Shift+?". PortableText
    // is the locale-independent form, so English key names parse on any system.
    QString keys = QString::fromStdString(shortcut);
    keys.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    keys.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"));
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

namespace {

// A symbol typed with Shift ("?": Shift+/ on a US keyboard, Shift+ß on a German one)
// reaches the shortcuts from X as the symbol with Shift used up (Ctrl+?) or as the
// unshifted key with Shift (Ctrl+Shift+/, Ctrl+Shift+ß), never as the symbol with
// Shift: the shortcut is bound without Shift as well.
std::optional<QKeySequence> asTypedWithShift(const QKeySequence& keys) {
    // Only a single-chord sequence qualifies. Here a symbol is printable ASCII other than space,
    // letters and digits. So Ctrl+Shift+? yields Ctrl+?, while Ctrl+Shift+A, or a symbol without
    // Shift, yields nothing.
    if (keys.count() != 1) return std::nullopt;
    const QKeyCombination combination = keys[0];
    const int key = combination.key();
    const bool symbol = key > Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
                        !(key >= Qt::Key_A && key <= Qt::Key_Z) &&
                        !(key >= Qt::Key_0 && key <= Qt::Key_9);
    if (!symbol || !(combination.keyboardModifiers() & Qt::ShiftModifier)) return std::nullopt;
    return QKeySequence(
        QKeyCombination(combination.keyboardModifiers() & ~Qt::ShiftModifier, combination.key()));
}

}  // namespace

// An item without a shortcut gets an empty list, except HelpQuendalMenu, which always has F1.
QList<QKeySequence> keySequences(const MenuItem& item) {
    QList<QKeySequence> keys;
    if (!item.KeyboardShortcut.empty()) {
        // The item's own keys first: the menu shows them.
        const QKeySequence own = keySequence(item.KeyboardShortcut);
        keys.append(own);
        if (const auto typed = asTypedWithShift(own)) keys.append(*typed);
    }
    // The desktop's usual help key.
    if (item.Name == "HelpQuendalMenu") keys.append(QKeySequence(Qt::Key_F1));
    return keys;
}

MenuBarWidget& installMenuBar(QMainWindow& mainWindow) {
    // Calling this again is harmless: a main window that already has a MenuBarWidget returns that
    // bar unchanged. App::MenuBar is set to the shared Menu only when it is unset, and the main
    // window becomes the parent of the new bar.
    if (auto* bar = qobject_cast<MenuBarWidget*>(mainWindow.menuWidget())) return *bar;
    App& app = App::instance();
    if (!app.MenuBar) app.MenuBar = &Menu::instance();
    auto* bar = new MenuBarWidget(*app.MenuBar, &mainWindow);
    mainWindow.setMenuBar(bar);
    installed() = bar;
    return *bar;
}

MenuBarWidget* menuBar() {
    return installed().data();
}

void installShortcutEnabling() {
    // The static QPointer makes repeated calls install a single filter. Before a QApplication
    // exists this does nothing, so a later call is needed. qApp becomes the filter's parent.
    static QPointer<ShortcutEnabling> filter;
    if (filter || !qApp) return;
    filter = new ShortcutEnabling(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace shell
