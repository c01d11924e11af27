// The main window's own events and those of its controls and toolbar.

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QUrl>

#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Folders.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "shell/Pictures.h"
#include "texts/Languages.h"
#include "ui/main/DropHandling.h"
#include "ui/main/Fenster1.h"
#include "ui/main/ToolbarMenus.h"

namespace {

std::vector<std::filesystem::path> droppedFiles(const QMimeData* data) {
    std::vector<std::filesystem::path> files;
    if (!data) return files;
    // An entry that carries no file stays in the list as an empty path, to be passed over.
    for (const QUrl& url : data->urls()) files.push_back(platform::localFileOf(url));
    return files;
}

}  // namespace

// ---- Opening ----

void Fenster1::Toolbar6401_Open() {
    mainwindow::attachDropDownMenus(*Toolbar6401_, App::instance());
    for (QAction* item : Toolbar6401_->items()) {
        QMenu* menu = item->menu<QMenu*>();
        if (!menu) continue;
        const QString name = item->objectName();
        platform::onMenuEntry(menu, [this, name](QAction* entry) {
            Toolbar6401_DropDownMenuAction(name, entry->text());
        });
    }
}

void Fenster1::Event_Open() {
    setAcceptDrops(true);
    App& app = App::instance();
    app.CompradorCloseMethod();
    app.OverloadMethode();
    // The overload word and picture cover the hold figure from now on.
    const QPoint hold = Zahlentext(6).mapTo(content_, QPoint(0, 0));
    Textwert(1).move(hold);
    Canvas2().move(hold);
}

// ---- Controls ----

void Fenster1::Fenstertext_MouseUp(int64_t index) {
    if (index == 7) CompradorTextfield_MouseUp();
}

void Fenster1::CompradorTextfield_MouseUp() {
    App::instance().CompradorCloseMethod();
    render();
}

void Fenster1::Rectangle1_MouseUp() {
    CompradorTextfield_MouseUp();
}

void Fenster1::Canvas2_Paint() {
    const QString mark =
        Pictures::overloadMarkName(QString::fromStdString(Languages::SpracheDesSpieles()));
    if (!mark.isEmpty()) Canvas2().setPictureName(mark);
}

// ---- Toolbar ----

void Fenster1::Toolbar6401_Action(const QString& button) {
    mainwindow::pressButton(button, App::instance());
}

void Fenster1::Toolbar6401_DropDownMenuAction(const QString& button, const QString& entry) {
    mainwindow::chooseEntry(button, entry, App::instance());
}

// ---- Window ----

void Fenster1::Event_MouseUp(int64_t x, int64_t y) {
    if (inHiddenCorner(x, y)) App::instance().ShowCheatsWndw();
}

void Fenster1::Event_Paint() {
    const QColor grey =
        platform::isDarkAppearance() ? QColor(0x33, 0x33, 0x33) : QColor(0xCC, 0xCC, 0xCC);
    QTextEdit& field = CompradorTextfield();
    if (field.palette().color(QPalette::Base) != grey) {
        QPalette palette = field.palette();
        palette.setColor(QPalette::Base, grey);
        field.setPalette(palette);
    }
    Rectangle1().setFillColor(grey);
}

void Fenster1::SetWndwHeight() {
    if (settingHeight_) return;
    const QScopedValueRollback<bool> guard(settingHeight_, true);
    // The content keeps its fixed size; only the top goes back to its place. A move,
    // not a new geometry: the size this resize reports may not be the final one yet.
    const int top = geometry().top();
    if (platform::canPlaceWindows() && top != 103) move(pos().x(), pos().y() + 103 - top);
}

void Fenster1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SetWndwHeight();
}

void Fenster1::closeEvent(QCloseEvent* event) {
    // The window manager's close button quits like the menu: the question, then the
    // closing steps. App ends the program itself when the player confirms.
    event->ignore();
    App::instance().Beenden();
}

void Fenster1::Event_DropObject(const std::vector<std::filesystem::path>& files) {
    App& app = App::instance();
    mainwindow::dropSavedGames(app, files, [&app] { app.FileOpenMethod(); });
}

void Fenster1::dragEnterEvent(QDragEnterEvent* event) {
    if (mainwindow::acceptsDrop(droppedFiles(event->mimeData()))) event->acceptProposedAction();
}

void Fenster1::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    Event_DropObject(droppedFiles(event->mimeData()));
}
