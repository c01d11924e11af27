#include "shell/QtShell.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/widgets/MessageBox.h"
#include "shell/MenuBarWidget.h"
#include "shell/WindowOpeners.h"
#include "ui/main/Fenster1.h"

namespace {

// The main window with its menu bar; built, shown and given the bar on first use.
Fenster1& mainWindow() {
    Fenster1& window = Fenster1::instance();
    shell::installMenuBar(window);
    return window;
}

bool isOpenWindow(const QWidget* widget) {
    if (!widget->isWindow() || !widget->isVisible()) return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

}  // namespace

void QtShell::showModal(Window window) {
    // Modal windows open within the main window, so it must stand first.
    mainWindow();
    shell::openModal(window);
}

void QtShell::showMessage(const std::string& text) {
    platform::messageBox(text);
}

void QtShell::showEventMessage() {
    shell::openEventMessage();
}

void QtShell::showWindow(Window window) {
    if (window != Window::Fenster1) {
        shell::openWindow(window);
        return;
    }
    Fenster1& main = mainWindow();
    main.show();
    main.raise();
    main.activateWindow();
}

std::vector<std::string> QtShell::openWindowTitles() {
    std::vector<std::string> titles;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (isOpenWindow(widget)) titles.push_back(widget->windowTitle().toStdString());
    return titles;
}

void QtShell::refreshWindow(Window window) {
    shell::refreshWindow(window);
}

void QtShell::mainWindowChanged() {
    Fenster1& window = mainWindow();
    window.render();
    if (shell::MenuBarWidget* bar = shell::menuBar()) bar->showTitles();
}

void QtShell::endProcess(int status) {
    std::fflush(nullptr);
    std::exit(status);
}
