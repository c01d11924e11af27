#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "help/HelpWindow.h"
#include "shell/QtShell.h"
#include "support/EngineFixture.h"

void registerHelpWindows();

namespace help_test {

// A fresh game state whose shell is the desktop's, so the help windows find each other
// among the open windows as they do in the program.
class HelpTest : public quendal_test::EngineTest {
  protected:
    HelpTest() {
        registerHelpWindows();
        app.setShell(&desktop);
    }
    ~HelpTest() override {
        for (Window window : help::kHelpWindows)
            if (HelpWindow* open = HelpWindow::find(window)) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static HelpWindow& opened(Window window) { return HelpWindow::instance(window); }

    QtShell desktop;
};

// A control's place in its window's coordinates.
inline QRect inWindow(const QWidget& control) {
    return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
}

}  // namespace help_test
