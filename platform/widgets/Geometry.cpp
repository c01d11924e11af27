/*
 * Names and places controls from layout tables and picks fonts so that fixed-size texts fit.
 * fittingFont shrinks a design font one pixel at a time until its widest line fits. The showWhole
 * and showName overloads measure the width each kind of control offers and apply the result,
 * touching font or text only when it changes. namedFont maps table font names to Qt fonts.
 */
#include "platform/widgets/Geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace platform {

QString memberName(const std::string& name, int64_t index) {
    return QString::fromStdString(name) + QLatin1Char('(') + QString::number(index) +
           QLatin1Char(')');
}

void place(QWidget* control, const QString& name, const QRect& rect) {
    control->setObjectName(name);
    control->setGeometry(rect);
}

void place(QWidget* control, const QRect& rect) {
    control->setGeometry(rect);
}

void placeInWindow(QWidget* control, const QRect& windowRect) {
    QWidget* parent = control->parentWidget();
    // A parentless control, or one whose parent is the window, already uses window coordinates, so
    // the rectangle applies unchanged.
    if (!parent || parent->isWindow()) {
        control->setGeometry(windowRect);
        return;
    }
    // For a group box at (20, 30) in its window, a window rectangle at (25, 40) lands at (5, 10)
    // inside the box.
    const QPoint origin = parent->mapTo(parent->window(), QPoint(0, 0));
    control->setGeometry(windowRect.translated(-origin));
}

QFont systemFont(int points, bool bold) {
    QFont font = QApplication::font();
    // Points here are pixels, so the size goes to setPixelSize.
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

namespace {

// Fusion and the common desktop styles indent a group box's caption by this much.
constexpr int kCaptionIndent = 8;

int widestLine(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    // Each line is measured on its own, since a multi-line text is as wide as its widest line.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

}  // namespace

QFont fittingFont(QFont designFont, const QString& text, int width, int smallest) {
    // For example, with a 12 px font, a 130 px line and 110 px available, the loop steps down to
    // 11, 10 and so on, stopping at `smallest` even if the text is still too wide. Only a font
    // sized in pixels steps; one sized in points reports −1 and returns as given.
    while (designFont.pixelSize() > smallest && widestLine(designFont, text) > width)
        designFont.setPixelSize(designFont.pixelSize() - 1);
    return designFont;
}

int textWidth(const QLabel* label) {
    // contentsRect already leaves out the frame and contents margins, and margin() applies on both
    // sides, hence the doubling.
    return label->contentsRect().width() - 2 * label->margin();
}

int captionWidth(const QGroupBox* box) {
    // A 200 px box leaves 184 px for its caption.
    return box->width() - 2 * kCaptionIndent;
}

int choiceTextWidth(const QAbstractButton* choice) {
    QStyleOptionButton option;
    option.initFrom(choice);
    // Anything that is not a radio button is measured as a check box.
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(choice)
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    return choice->style()->subElementRect(contents, &option, choice).width();
}

void showWhole(QAbstractButton* choice, const QFont& designFont) {
    const QFont font = fittingFont(designFont, choice->text(), choiceTextWidth(choice));
    // The font is set only on a change, so repeated calls do not re-apply the same font.
    if (font != choice->font()) choice->setFont(font);
}

void showWhole(QLabel* label, const QFont& designFont) {
    const QFont font = fittingFont(designFont, label->text(), textWidth(label));
    if (font != label->font()) label->setFont(font);
}

void showName(QLabel* label, const QFont& designFont, const QString& name) {
    const int width = textWidth(label);
    // The floor here is the readable size, 9 px, rather than 8 px.
    const QFont font = fittingFont(designFont, name, width, kSmallestReadableFont);
    if (font != label->font()) label->setFont(font);
    // The text is cut using the same font and width that were fitted; text that already fits comes
    // back unchanged.
    const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, width);
    if (shown != label->text()) label->setText(shown);
    if (name != label->accessibleName()) label->setAccessibleName(name);
}

void showWhole(QGroupBox* box, const QFont& designFont) {
    const QFont font = fittingFont(designFont, box->title(), captionWidth(box));
    if (font != box->font()) box->setFont(font);
}

QFont namedFont(const QString& family, int points, bool bold) {
    if (family.isEmpty() || family == QLatin1String("System")) return systemFont(points, bold);
    if (family == QLatin1String("Courier") || family == QLatin1String("Monaco")) {
        // The desktop's own typewriter face: a font named Courier may be missing or thin.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(points);
        font.setBold(bold);
        return font;
    }
    QFont font = systemFont(points, bold);
    // setFamilies replaces only the family, keeping the size and boldness from systemFont.
    font.setFamilies({family});
    return font;
}

}  // namespace platform
