#include "shell/QtShell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/App.h"
#include "files/FileTypes.h"
#include "platform/core/Folders.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/MenuBarWidget.h"
#include "shell/WindowOpeners.h"
#include "texts/quendaltexte.h"
#include "ui/main/Fenster1.h"

namespace {

// The main window with its menu bar; built, shown and given the bar on first use.
Fenster1& mainWindow() {
    Fenster1& window = Fenster1::instance();
    shell::installMenuBar(window);
    return window;
}

// "Quendal (MacOS) Savegame (*.qdl *.quendal)"
QString savedGameFilter() {
    const FileTypes::FileType& type = FileTypes::ApplicationText();
    QStringList patterns;
    for (const std::string& extension : type.extensions)
        patterns << QStringLiteral("*") + QString::fromStdString(extension);
    return QString::fromStdString(type.kind) + QStringLiteral(" (") +
           patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Where the file dialogs open: the player's Documents folder, or the home folder where
// there is none. Never the working folder, which Qt takes for a folder that is missing
// (the source checkout, when the game was started from there).
QString dialogFolder() {
    const std::filesystem::path documents = platform::documentsFolder();
    std::error_code error;
    if (!documents.empty() && std::filesystem::is_directory(documents, error))
        return QFile::decodeName(QByteArray::fromStdString(documents.native()));
    return QDir::homePath();
}

// The main window whose render waits for the event loop.
QPointer<Fenster1>& waitingWindow() {
    static QPointer<Fenster1> window;
    return window;
}

void renderWaitingWindow() {
    Fenster1* window = waitingWindow();
    waitingWindow() = nullptr;
    if (window == nullptr || App::find() == nullptr) return;
    window->render();
    if (shell::MenuBarWidget* bar = shell::menuBar()) bar->showTitles();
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

std::optional<std::filesystem::path> QtShell::chooseFile(const FileChoice& choice) {
    QWidget* parent = &mainWindow();
    QString filter = savedGameFilter();
    if (choice.anyFileType)
        filter += QStringLiteral(";;") + QString::fromStdString(quendaltexte::AllFilesText()) +
                  QStringLiteral(" (*)");
    const QString chosen =
        choice.purpose == FileChoice::Purpose::Save
            ? QFileDialog::getSaveFileName(
                  parent, {},
                  QDir(dialogFolder()).filePath(QString::fromStdString(choice.suggestedName)),
                  filter)
            : QFileDialog::getOpenFileName(parent, {}, dialogFolder(), filter);
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

void QtShell::mainWindowChanged() {
    // The window is built at the first change, as before; rendering waits for the event
    // loop, so the many changes of one step (a voyage makes some twenty) make one render.
    Fenster1& window = mainWindow();
    if (waitingWindow() == &window) return;
    waitingWindow() = &window;
    // The window is the call's context: a window closed meanwhile is not rendered.
    platform::runLater(&window, renderWaitingWindow);
}

void QtShell::endProcess(int status) {
    std::fflush(nullptr);
    std::exit(status);
}
