#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>

#include "platform/widgets/Captions.h"
#include "platform/widgets/KeyboardFocus.h"

namespace platform {

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> h;
    return h;
}

// The window manager writes the title beside its icon and buttons, often in bold: a box
// narrower than that cuts a short text's title ("Q…al").
void keepTitleWhole(QMessageBox& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int buttons = 5 * (metrics.height() + 8);  // the icon and up to four buttons
    const int width = metrics.horizontalAdvance(box.windowTitle()) + buttons;
    // QMessageBox takes its width from its layout's minimum, so the room goes there.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// One modal box with the text and a plain "OK"; returns when it is dismissed and gone.
void showBox(QWidget* owner, const std::string& text) {
    QMessageBox box(owner);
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
    keepTitleWhole(box);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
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
    // The keyboard rules (KeyboardFocus.h) give it the keyboard and, once it closed,
    // give the keyboard back.
    installKeyboardRules();
    showBox(windowThePlayerIsIn(), text);
}

}  // namespace platform
