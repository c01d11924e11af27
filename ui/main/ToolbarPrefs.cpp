/*
 * Builds the preferences toolbar's two buttons from a local table and makes each one checkable, so
 * it can show which page is selected. onAction connects both buttons and passes the handler the
 * object name of the button that was clicked.
 */
#include "ui/main/ToolbarPrefs.h"

#include <string>

#include "platform/widgets/PlayerEvents.h"
#include "texts/quendaltexte.h"
#include "ui/main/ToolbarButtons.h"

ToolbarPrefs::ToolbarPrefs(QWidget* parent) : QToolBar(parent) {
    // Must come before addButton, which sizes captions with the toolbar's font.
    mainwindow::fixToolbar(this);
    struct Row {
        QAction* ToolbarPrefs::*member;
        const char* name;
        std::string (*caption)(std::string_view);
        const char* picture;
    };
    const Row rows[] = {
        {&ToolbarPrefs::ToolItemGame, "ToolItemGame", quendaltexte::GamePrefsText, "Quendal32"},
        {&ToolbarPrefs::ToolItemFirm, "ToolItemFirm", quendaltexte::FirmNamePrefsText,
         "PrefsNamePict"},
    };
    for (const Row& row : rows) {
        QAction* button = mainwindow::addButton(this, row.name, row.caption({}), row.picture);
        this->*row.member = button;
        // Checkable so that the preferences window can show which page is active.
        button->setCheckable(true);
    }
}

void ToolbarPrefs::onAction(const std::function<void(const QString& button)>& handler) {
    for (QAction* button : {ToolItemGame, ToolItemFirm}) {
        const QString name = button->objectName();
        platform::onChosen(button, [handler, name] { handler(name); });
    }
}
