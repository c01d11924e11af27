#pragma once

#include <cstdint>
#include <string>

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

// Geometry of the layout tables: positions and sizes are in points, which are Qt's
// device-independent pixels, in the window's content coordinates. "N points" of a
// font is QFont::setPixelSize(N); the system font is the application's font family,
// the small system font is 11 px.
namespace platform {

inline constexpr int kSystemFontSize = 12;
inline constexpr int kSmallSystemFontSize = 11;
// How far a text that must show whole may step its font down.
inline constexpr int kSmallestFont = 8;
// How far a name the player gave (the firm's) may step down and still be read easily.
inline constexpr int kSmallestReadableFont = 9;

// The name of a control-array member: "Zahlentext(3)".
QString memberName(const std::string& name, int64_t index);

// Sets the control's name and its place in its parent's coordinates.
void place(QWidget* control, const QString& name, const QRect& rect);
void place(QWidget* control, const QRect& rect);

// Sets the place given in the window's content coordinates, for controls inside a
// group box or panel whose table gives window coordinates.
void placeInWindow(QWidget* control, const QRect& windowRect);

// Creates a control of class T in parent, named and placed:
//     auto* ok = platform::make<QPushButton>(this, "OKButton", {211, 119, 69, 20});
template <typename T>
T* make(QWidget* parent, const QString& name, const QRect& rect) {
    auto* control = new T(parent);
    place(control, name, rect);
    return control;
}

// The application's font at a size in points (pixels), optionally bold.
QFont systemFont(int points = kSystemFontSize, bool bold = false);
inline QFont smallSystemFont() {
    return systemFont(kSmallSystemFontSize);
}

// A font of the given family at a size in points; an empty family or "System" is the
// system font, "Courier" and "Monaco" the desktop's fixed-pitch font.
QFont namedFont(const QString& family, int points, bool bold = false);

// Texts that must show whole in a fixed rectangle (a window that cannot grow): the font
// steps down a point at a time, to `smallest` points at the least, until every line of
// the text fits the width. The design font is where each fitting starts, so a shorter
// text gets it back.
QFont fittingFont(QFont designFont, const QString& text, int width, int smallest = kSmallestFont);
// The width a label's text has, and a group box's caption (the caption stands indented
// from both edges of its box).
int textWidth(const QLabel* label);
int captionWidth(const QGroupBox* box);
// The width a radio button's or check box's text has beside its indicator.
int choiceTextWidth(const QAbstractButton* choice);
void showWhole(QLabel* label, const QFont& designFont);
void showWhole(QGroupBox* box, const QFont& designFont);
// A radio button or check box.
void showWhole(QAbstractButton* choice, const QFont& designFont);
// A name of any length on one line: the font steps down as for showWhole, but not below
// the readable size; what still does not fit is cut with an ellipsis at its end. The
// whole name is the label's accessible name, so a screen reader reads it all.
void showName(QLabel* label, const QFont& designFont, const QString& name);

}  // namespace platform
