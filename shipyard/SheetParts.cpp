/*
 * Shared construction helpers for the shipyard sheets: framing with a caption, labels, buttons in
 * control arrays and the emblem canvas. makeLabel and addLabel differ only in who owns the name
 * and the index. Both end in styleLabel, which applies the geometry, font and text rules and then
 * sets the text through showText, so every label's text passes through platform::displayText.
 */
#include "shipyard/SheetParts.h"

#include <QLabel>
#include <QPushButton>

#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/Sheet.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"

namespace shipyard {

void frameSheet(platform::Sheet* sheet, const char* name, const std::string& title) {
    shell::frameWindow(sheet, name);
    platform::setWindowCaption(sheet, title);
}

namespace {

// The text is set last, after plain format, word wrap and alignment are fixed.
void styleLabel(QLabel* label, const QRect& rect, const std::string& text, bool bold,
                bool severalLines) {
    platform::place(label, rect);
    label->setFont(platform::systemFont(platform::kSystemFontSize, bold));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(severalLines);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showText(label, text);
}

}  // namespace

// A standalone label named by the caller; unlike addLabel, it can be bold.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& rect, const std::string& text,
                  bool bold, bool severalLines) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    styleLabel(label, rect, text, bold, severalLines);
    return label;
}

QLabel& addLabel(platform::ControlArray<QLabel>& array, int64_t index, QWidget* parent,
                 const QRect& rect, const std::string& text, bool severalLines) {
    // The array takes the new label at the given index; addLabel always passes bold as false.
    QLabel& label = array.add(index, new QLabel(parent));
    styleLabel(&label, rect, text, false, severalLines);
    return label;
}

QPushButton& addButton(platform::ControlArray<QPushButton>& array, int64_t index, QWidget* parent,
                       const QRect& rect, const std::string& caption) {
    QPushButton& button = array.add(index, new QPushButton(parent));
    // Gives the button its caption, places it and sets its font, in that order.
    platform::setCaption(&button, caption);
    platform::place(&button, rect);
    button.setFont(platform::systemFont());
    return button;
}

shell::PictureCanvas* makeEmblem(QWidget* parent, const QRect& rect) {
    auto* canvas = platform::make<shell::PictureCanvas>(parent, QStringLiteral("Canvas1"), rect);
    // The source is given as a function, so Pictures::Quendal32 is not evaluated here but whenever
    // the canvas calls it.
    canvas->setSource([] { return Pictures::Quendal32(); });
    return canvas;
}

void showText(QLabel* label, const std::string& text) {
    // Every label text goes through platform::displayText before Qt sees it.
    label->setText(platform::displayText(text));
}

}  // namespace shipyard
