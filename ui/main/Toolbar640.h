#pragma once

#include <QAction>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <vector>

// The main window's toolbar: eight buttons, each named after its member. Six open a
// menu on click (the window attaches the menus and handles their entries) and raise no
// plain action; Ship and Cannon are push buttons. The bar cannot be moved, floated or
// hidden.
class Toolbar640 : public QToolBar {
    Q_OBJECT
  public:
    explicit Toolbar640(QWidget* parent = nullptr);

    QAction* ToolItemBuy = nullptr;
    QAction* ToolItemSell = nullptr;
    QAction* ToolItemBank = nullptr;
    QAction* ToolItemTransfer = nullptr;
    QAction* ToolItemQTrad = nullptr;
    QAction* ToolItemShip = nullptr;
    QAction* ToolItemCannon = nullptr;
    QAction* ToolItemElderMorrek = nullptr;

    // The button of that name ("ToolItemBuy"), or nullptr.
    QAction* item(const QString& name) const;
    // The eight buttons, left to right.
    std::vector<QAction*> items() const;
    // The widget that shows the button (for its menu and for clicks).
    QToolButton* buttonFor(const QAction* item) const;
    bool isDropDown(const QAction* item) const;

    // Never wider than the window's content: the window keeps its size whatever the
    // captions (the small font and tight margins let all eight show in every language).
    QSize sizeHint() const override;

    // The toolbar's Action event: the player pressed a push button. The handler gets
    // the button's name and runs once the click is over (platform::onChosen).
    void onAction(const std::function<void(const QString& button)>& handler);
};
