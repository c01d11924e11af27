#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "platform/widgets/Captions.h"
#include "platform/widgets/MainWindow.h"

namespace platform {

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void setMessageBoxHandler(std::function<void(const std::string&)> h) {
    handler() = std::move(h);
}

void messageBox(const std::string& text) {
    if (handler()) {
        handler()(text);
        return;
    }
    QWidget* parent = mainWindow() ? mainWindow() : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);  // a "<" in a game text stays a "<"
    box.setText(displayText(text));
    box.setIcon(QMessageBox::NoIcon);
    // A plain "OK", as on every window of the game: no standard button, whose caption
    // the desktop translates and whose face some styles give an icon.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setIcon(QIcon());
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

}  // namespace platform
