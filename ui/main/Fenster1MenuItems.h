#pragma once

// The main window's members for the items of its menu bar, in the order they stand in
// the class: the menus from the last to the first, each title first, then its items
// from the bottom up. X(member, class) for single items, A(member) for the two item
// arrays, which take the item's index number. Every name is an item of engine/Menu.cpp.
// clang-format off
#define QUENDAL_FENSTER1_MENU_ITEMS(X, A) \
    X(HelpMenuitem, Plain)                \
    X(AppleAbout, AppleMenuItem)          \
    X(HilfeGeldgeberMenu, Plain)          \
    X(HilfeOriginalMenu, Plain)           \
    X(HelpQuendalMenu, Plain)             \
    X(HelpReadmeMenu, Plain)              \
    X(WndwMenu, Plain)                    \
    X(WndwCommandsItem, Plain)            \
    X(WndwZebMsgItem, Plain)              \
    X(WndwHintsItem, Plain)               \
    X(WndwGeldgeberItem, Plain)           \
    X(WndwOrigItem, Plain)                \
    X(WndwPrefsItem, Plain)               \
    X(WndwAboutItem, Plain)               \
    X(WndwMainItem, Plain)                \
    X(CommandsMenu, Plain)                \
    A(ChoosenCMdMenu)                     \
    X(UntitledSeparator, Plain)           \
    X(HideCompradorMenuitem, Plain)       \
    X(ViewMenu, Plain)                    \
    X(EditMenu, Plain)                    \
    X(EditSelectAll, Plain)               \
    X(Voreinstellungsmenu, PrefsMenuItem) \
    X(UntitledMenu0, Plain)               \
    X(EditClear, Plain)                   \
    X(EditPaste, Plain)                   \
    X(EditCopy, Plain)                    \
    X(EditCut, Plain)                     \
    X(UntitledMenu1, Plain)               \
    X(EditUndo, Plain)                    \
    X(FileMenu, Plain)                    \
    X(FileQuitMenu, QuitMenuItem)         \
    X(FileCloseMenu, Plain)               \
    X(UntitledSeparator3, Plain)          \
    X(FileExportMenuitem, Plain)          \
    X(FileImportMenuitem, Plain)          \
    X(UntitledSeparator2, Plain)          \
    X(FilesaveMenu, Plain)                \
    X(FileOpenMenu, Plain)                \
    X(UntitledSeparator1, Plain)          \
    A(FileNewMenu)
// clang-format on
