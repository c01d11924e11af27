#pragma once

#include <cstdint>
#include <string>

#include <QRect>
#include <QString>
#include <Qt>

#include "platform/widgets/ControlArray.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class Sheet;
}
namespace shell {
class PictureCanvas;
}

// The pieces every shipyard sheet is built from.
namespace shipyard {

// Names the sheet and gives it its title and the title-bar buttons of its row in the
// frame table (shell/WindowFrames.cpp).
void frameSheet(platform::Sheet* sheet, const char* name, const std::string& title);

// A label in the system font at 12 points, plain text, not selectable, its text
// from a text constant. Several lines wrap; one line stays one line.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& rect, const std::string& text,
                  bool bold = false, bool severalLines = false);
QLabel& addLabel(platform::ControlArray<QLabel>& array, int64_t index, QWidget* parent,
                 const QRect& rect, const std::string& text, bool severalLines = false);

// A push button of a control array with its caption, in the system font.
QPushButton& addButton(platform::ControlArray<QPushButton>& array, int64_t index, QWidget* parent,
                       const QRect& rect, const std::string& caption);

// The 32 x 32 picture "Quendal32" as a backdrop, taking no focus.
shell::PictureCanvas* makeEmblem(QWidget* parent, const QRect& rect);

// Shows a text as the label's plain text, CR as a line break.
void showText(QLabel* label, const std::string& text);

}  // namespace shipyard
