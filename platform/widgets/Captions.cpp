#include "platform/widgets/Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace platform {

std::string caption(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;  // drop the marker; keep what it marks ("&&" keeps one "&")
        }
        out += text[i];
    }
    return out;
}

QString displayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

QString mnemonicFreeText(const std::string& text) {
    QString shown = displayText(caption(text));
    shown.replace(QChar('&'), QStringLiteral("&&"));
    return shown;
}

void setCaption(QAbstractButton* button, const std::string& text) {
    button->setText(mnemonicFreeText(text));
}

void setCaption(QAction* action, const std::string& text) {
    action->setText(mnemonicFreeText(text));
}

void setCaption(QMenu* menu, const std::string& text) {
    menu->setTitle(mnemonicFreeText(text));
}

void setCaption(QGroupBox* box, const std::string& text) {
    box->setTitle(mnemonicFreeText(text));
}

void setCaption(QLabel* label, const std::string& text) {
    // Plain text: a "<" in a game text must not turn the label into rich text. A label
    // has no buddy here, so Qt shows "&" as it is.
    label->setTextFormat(Qt::PlainText);
    label->setText(displayText(caption(text)));
}

void setWindowCaption(QWidget* window, const std::string& text) {
    window->setWindowTitle(displayText(caption(text)));
}

}  // namespace platform
