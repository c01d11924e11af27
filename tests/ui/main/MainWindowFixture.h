#pragma once

#include <QPoint>
#include <QWidget>

#include "platform/core/Environment.h"
#include "support/EngineFixture.h"
#include "ui/main/Fenster1.h"

namespace quendal_test {

// A fresh App as the start-up leaves it, and the main window built on demand.
class MainWindowTest : public EngineTest {
  protected:
    MainWindowTest() { startUp(); }
    ~MainWindowTest() override {
        delete Fenster1::find();
        platform::setDarkAppearanceQuery({});
        texts::setActiveLanguage("english");
    }

    Fenster1& window() { return Fenster1::instance(); }
    QWidget& content() { return *window().centralWidget(); }
    // Where a control lies in the window's content.
    QPoint placeOf(const QWidget& control) { return control.mapTo(&content(), QPoint(0, 0)); }
    // Refreshes the figures as the engine does and shows them.
    void refresh() {
        app.aktualisieren();
        window().render();
    }
};

}  // namespace quendal_test
