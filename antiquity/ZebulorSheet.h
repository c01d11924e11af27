#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "platform/widgets/Sheet.h"
#include "platform/widgets/WindowSlot.h"

class QLabel;
class QPushButton;
namespace shell {
class PictureCanvas;
}

// The base of the antiquity game's windows: a sheet of fixed size that closes only
// through its buttons (the window manager's close does nothing; Escape presses the
// cancel button where there is one), with helpers that build its controls from the
// windows' layout tables.
namespace antiquity {

// "Monaco" at that size: the desktop's fixed-pitch font.
QFont monaco(int points);

class ZebulorSheet : public platform::Sheet {
    Q_OBJECT
  public:
    // parent nullptr: the main window. The title-bar buttons are those of the name's row
    // in the frame table (shell/WindowFrames.cpp).
    ZebulorSheet(const char* name, QSize size, const std::string& title, QWidget* parent);

  protected:
    QLabel* label(const QString& name, const QRect& rect, const QFont& font,
                  const std::string& text, bool multiline = true);
    QPushButton* button(const QString& name, const QRect& rect, const std::string& caption);
    shell::PictureCanvas* nefrak(const QString& name, const QRect& rect);

    // Shows the text in the label; when it needs more lines than the label holds, the
    // label, the window and everything below the label grow or move down to show it whole.
    void showWhole(QLabel* label, const std::string& text);

    // A one-line label whose text the desktop's font draws larger than the design's
    // face: its font steps down until the line fits, rather than being cut.
    static void fitOneLine(QLabel* label);

    void pressCloseBox() override {}
};

// The accessor of each window class, named as the class's: instance() is the open window
// or a new one, find() the open window or nullptr.
template <typename Window>
class ZebulorWindow : public ZebulorSheet {
  public:
    using ZebulorSheet::ZebulorSheet;

    static Window& instance() { return slot().get(); }
    static Window* find() { return slot().find(); }

  private:
    static platform::WindowSlot<Window>& slot() {
        static platform::WindowSlot<Window> windows;
        return windows;
    }
};

}  // namespace antiquity
