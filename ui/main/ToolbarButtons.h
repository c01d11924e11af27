#pragma once

#include <QAction>
#include <QString>
#include <string>

class QToolBar;

// What the main and the preferences toolbar share.
namespace mainwindow {

// Fixed in place, text under the icon, and no context menu that could hide the bar.
void fixToolbar(QToolBar* toolbar);

// Appends an enabled button named `name` (the action and the widget that shows it),
// with the caption and the named picture as its icon; a missing picture leaves it
// without one.
QAction* addButton(QToolBar* toolbar, const char* name, const std::string& caption,
                   const char* picture);

}  // namespace mainwindow
