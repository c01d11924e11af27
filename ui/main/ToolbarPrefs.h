#pragma once

#include <QAction>
#include <QToolBar>

// The preferences window's page selector: two toggle buttons, the game settings and
// the firm name. The class only builds them; the preferences window presses one,
// releases the other and shows the page.
class ToolbarPrefs : public QToolBar {
    Q_OBJECT
  public:
    explicit ToolbarPrefs(QWidget* parent = nullptr);

    QAction* ToolItemGame = nullptr;
    QAction* ToolItemFirm = nullptr;

  signals:
    // A button was clicked; carries its name.
    void itemPressed(const QString& name);
};
