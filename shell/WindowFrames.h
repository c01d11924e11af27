#pragma once

#include <Qt>
#include <vector>

class QWidget;

// Every window's kind and title-bar buttons, in one table. A window names itself and
// takes its frame in its constructor:
//
//     KaufFenster::KaufFenster() : ... { shell::frameWindow(this, "KaufFenster"); ... }
//
// A new window adds its row here (tests/shell/WindowFramesTest.cpp opens every window
// of the table and checks what it shows).
namespace shell {

struct WindowFrame {
    const char* window;   // the window's class, also its objectName
    Qt::WindowType type;  // Qt::Window, Qt::Dialog (sheets and dialogs) or Qt::Tool
    unsigned buttons;     // platform::TitleBarButton flags
};

const std::vector<WindowFrame>& windowFrames();

// The row of that window; a window without one raises NilObjectException.
const WindowFrame& windowFrame(const char* window);

// Names the window and gives it the kind and title-bar buttons of its row.
void frameWindow(QWidget* window, const char* name);

}  // namespace shell
