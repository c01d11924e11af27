/*
 * Base of the game's windows: it frames and captions a Sheet and builds labels, buttons and the
 * Nefrak picture as children at fixed rectangles. Text is fitted in two ways: fitOneLine shrinks a
 * one-line label's font, and showWhole grows a wrapped label and moves the controls below it and
 * the window down by the same amount.
 */
#include "antiquity/ZebulorSheet.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"

namespace antiquity {

QFont monaco(int points) {
    return platform::namedFont(QStringLiteral("Monaco"), points);
}

ZebulorSheet::ZebulorSheet(const char* name, QSize size, const std::string& title, QWidget* parent)
    : platform::Sheet(size, parent) {
    shell::frameWindow(this, name);
    platform::setWindowCaption(this, title);
}

QLabel* ZebulorSheet::label(const QString& name, const QRect& rect, const QFont& font,
                            const std::string& text, bool multiline) {
    auto* l = platform::make<QLabel>(this, name, rect);
    l->setFont(font);
    // Plain text, so characters such as < show as typed; the reader cannot select the text.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(multiline);
    l->setText(platform::displayText(text));
    // Only one-line labels are shrunk; wrapped labels keep their font and are fitted by showWhole.
    if (!multiline) fitOneLine(l);
    return l;
}

QPushButton* ZebulorSheet::button(const QString& name, const QRect& rect,
                                  const std::string& caption) {
    auto* b = platform::make<QPushButton>(this, name, rect);
    b->setFont(platform::systemFont());
    platform::setCaption(b, caption);
    return b;
}

shell::PictureCanvas* ZebulorSheet::nefrak(const QString& name, const QRect& rect) {
    auto* canvas = platform::make<shell::PictureCanvas>(this, name, rect);
    canvas->setSource([] { return Pictures::nefrak32(); });
    return canvas;
}

void ZebulorSheet::fitOneLine(QLabel* label) {
    QFont font = label->font();
    // Steps down one pixel at a time from the font's size until height and width fit; 7 is the
    // last size tried and stays if nothing fits. A font without a pixel size gives -1, and it is
    // kept unchanged.
    for (int size = font.pixelSize(); size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.height() <= label->height() &&
            metrics.horizontalAdvance(label->text()) <= label->width())
            break;
    }
    label->setFont(font);
}

void ZebulorSheet::showWhole(QLabel* label, const std::string& text) {
    label->setText(platform::displayText(text));
    // With word wrap this is the height the text needs at the label's present width.
    const int needed = label->heightForWidth(label->width());
    const int grow = needed - label->height();
    // A label is never made smaller.
    if (grow <= 0) return;
    const int below = label->geometry().bottom();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != label && child->y() > below) child->move(child->x(), child->y() + grow);
    label->resize(label->width(), needed);
    setFixedSize(width(), height() + grow);
}

}  // namespace antiquity
