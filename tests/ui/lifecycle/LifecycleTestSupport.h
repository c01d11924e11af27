#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <initializer_list>

#include "platform/core/Environment.h"
#include "support/EngineFixture.h"
#include "support/WindowManagerClose.h"
#include "ui/lifecycle/NeuesSpielFenster640.h"

void registerLifecycleWindows();

namespace lifecycle_test {

using quendal_test::windowManagerClose;

// A control's place in its window's coordinates.
inline QRect inWindow(const QWidget& control) {
    return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
}

// What a control shows: a button's or label's text, a field's text, a box's title.
inline QString shownText(const QWidget* control) {
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    return {};
}

// A control as designed: its name, its place in the window and what it shows.
struct DesignRow {
    QWidget* control;
    const char* name;
    QRect rect;
    QString text;
};

inline void expectDesign(std::initializer_list<DesignRow> rows) {
    for (const DesignRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.control->objectName(), r.name);
        EXPECT_EQ(inWindow(*r.control), r.rect);
        EXPECT_EQ(shownText(r.control), r.text);
    }
}

// The window as the shell opens it (its opening steps, then shown), without the
// modal loop, so a test can play it.
template <typename W>
W& openedWithoutLoop() {
    W& window = W::instance();
    window.Event_Open();
    window.show();
    return window;
}

// A stand-in for the main window that counts how often it was painted.
class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A fresh game state. The new-game dialog is the real one, shown without its modal
// loop: each time it opens, the next scripted step plays it (presses a button).
class LifecycleTest : public quendal_test::EngineTest {
  protected:
    LifecycleTest() {
        registerLifecycleWindows();
        platform::setDarkAppearanceQuery([this] { return dark; });
        shell.onShow[Window::NeuesSpielFenster640] = [this] {
            NeuesSpielFenster640& dialog = NeuesSpielFenster640::instance();
            dialog.Event_Open();
            dialog.show();
            ++newGameDialogs;
            ASSERT_FALSE(newGameSteps.empty()) << "no step scripted for the new-game dialog";
            const auto step = newGameSteps.front();
            newGameSteps.pop_front();
            step(dialog);
        };
    }
    ~LifecycleTest() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(w)) {
                dialog->done(QDialog::Rejected);  // the new-game dialog may refuse close()
            } else {
                w->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setDarkAppearanceQuery({});
    }

    // Presses the new-game dialog's button 0 OK, 1 Open Game or 2 Cancel, after
    // choosing the start option.
    static std::function<void(NeuesSpielFenster640&)> press(int64_t button, int64_t option = 0) {
        return [button, option](NeuesSpielFenster640& dialog) {
            dialog.KanonenOderGeld(option).click();  // as the player's press
            dialog.NeuesSpiel_Action(button);
        };
    }

    std::deque<std::function<void(NeuesSpielFenster640&)>> newGameSteps;
    int newGameDialogs = 0;
    bool dark = false;
};

}  // namespace lifecycle_test
