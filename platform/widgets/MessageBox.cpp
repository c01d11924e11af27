#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace platform {

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void setMessageBoxHandler(std::function<void(const std::string&)> h) { handler() = std::move(h); }

void messageBox(const std::string& text) {
    if (handler()) {
        handler()(text);
        return;
    }
    QString shown = QString::fromStdString(text);
    shown.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(shown);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace platform
