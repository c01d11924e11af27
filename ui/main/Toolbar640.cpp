/*
 * Builds the main toolbar from one table, kButtons, which gives each button's member, name,
 * caption, drop-down flag and picture. Every lookup walks the same table, so items() returns the
 * buttons in table order and isDropDown reads the flag off the table row. onAction connects only
 * the push buttons; the drop-down buttons get their menus from attachDropDownMenus.
 */
#include "ui/main/Toolbar640.h"

#include <algorithm>
#include <string>

#include "platform/widgets/PlayerEvents.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Schiffstexte.h"
#include "texts/quendaltexte.h"
#include "ui/main/Fenster1Layout.h"
#include "ui/main/ToolbarButtons.h"

namespace {

struct ButtonRow {
    // Pointer to the Toolbar640 member that receives the created action.
    QAction* Toolbar640::*member;
    const char* name;
    std::string (*caption)(std::string_view);  // nullptr: the fixed caption
    bool dropDown;
    const char* picture;
};

// Left to right, which is also the order of construction.
const ButtonRow kButtons[] = {
    {&Toolbar640::ToolItemBuy, "ToolItemBuy", CommandswindowBefehle::Befehl1, true, "Kaufen10"},
    {&Toolbar640::ToolItemSell, "ToolItemSell", CommandswindowBefehle::Befehl2, true, "Verkaufen"},
    {&Toolbar640::ToolItemBank, "ToolItemBank", CommandswindowBefehle::Befehl3, true, "Bank9"},
    {&Toolbar640::ToolItemTransfer, "ToolItemTransfer", CommandswindowBefehle::Befehl4, true,
     "Crane"},
    {&Toolbar640::ToolItemQTrad, "ToolItemQTrad", CommandswindowBefehle::Befehl5, true, "Hafen6"},
    {&Toolbar640::ToolItemShip, "ToolItemShip", Schiffstexte::Schiffswort, false, "Schiff"},
    {&Toolbar640::ToolItemCannon, "ToolItemCannon", quendaltexte::KanonenEinzahlwort1, false,
     "cannon6"},
    {&Toolbar640::ToolItemElderMorrek, "ToolItemElderMorrek", nullptr, true, "ElderMorrek2"},
};

}  // namespace

Toolbar640::Toolbar640(QWidget* parent) : QToolBar(parent) {
    mainwindow::fixToolbar(this);
    // fixToolbar has to come first: addButton sizes each button with the toolbar's font and icon
    // size, and fixToolbar sets both.
    for (const ButtonRow& row : kButtons) {
        // The moneylender's name is no text constant: it stays the same in every language.
        const std::string caption = row.caption ? row.caption({}) : std::string("Elder Morrek");
        QAction* button = mainwindow::addButton(this, row.name, caption, row.picture);
        // Stores the action in its public member through the row's member pointer.
        this->*row.member = button;
    }
}

void Toolbar640::onAction(const std::function<void(const QString& button)>& handler) {
    for (QAction* button : items()) {
        // Drop-down buttons raise no plain action, so only Ship and Cannon get the handler.
        if (isDropDown(button)) continue;
        const QString name = button->objectName();
        // Each closure captures the name by value, so the handler is passed the name of the button
        // that was clicked.
        platform::onChosen(button, [handler, name] { handler(name); });
    }
}

QAction* Toolbar640::item(const QString& name) const {
    for (QAction* button : items())
        if (button && button->objectName() == name) return button;
    return nullptr;
}

std::vector<QAction*> Toolbar640::items() const {
    std::vector<QAction*> all;
    for (const ButtonRow& row : kButtons) all.push_back(this->*row.member);
    return all;
}

QToolButton* Toolbar640::buttonFor(const QAction* item) const {
    // widgetForAction takes a non-const action; the cast gives null when the widget is not a tool
    // button.
    return qobject_cast<QToolButton*>(widgetForAction(const_cast<QAction*>(item)));
}

bool Toolbar640::isDropDown(const QAction* item) const {
    for (const ButtonRow& row : kButtons)
        if (this->*row.member == item) return row.dropDown;
    // Any action outside the table counts as a push button.
    return false;
}

QSize Toolbar640::sizeHint() const {
    QSize hint = QToolBar::sizeHint();
    // Only the width is capped: a hint of 640 becomes 595, while the height stays as the toolbar
    // computes it.
    hint.setWidth(std::min(hint.width(), mainwindow::kContentWidth));
    return hint;
}
