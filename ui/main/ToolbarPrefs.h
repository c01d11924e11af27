#pragma once

#include <QAction>
#include <QToolBar>
#include <functional>

// The preferences window's page selector: two toggle buttons, the game settings and
// the firm name. The class only builds them; the preferences window presses one,
// releases the other and shows the page.
class ToolbarPrefs : public QToolBar {
    Q_OBJECT
  public:
    explicit ToolbarPrefs(QWidget* parent = nullptr);

    QAction* ToolItemGame = nullptr;
    QAction* ToolItemFirm = nullptr;

    // The toolbar's Action event: a button was clicked. The handler gets its name and
    // runs once the click is over (platform::onChosen).
    void onAction(const std::function<void(const QString& button)>& handler);
};
