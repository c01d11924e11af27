#pragma once

#include <initializer_list>

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/PlayerEvents.h"

namespace quendal_test {

// What the widgets watched were painted, as a region each, since the last clear().
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets) widget->installEventFilter(this);
    }
    // The widget's window shown, exposed and its first paints done, then nothing
    // recorded.
    static bool settle(QWidget* window) {
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window);
        QCoreApplication::processEvents();
        return exposed;
    }
    void clear() { painted_.clear(); }
    QRegion painted(const QObject* widget) const { return painted_.value(widget); }
    // Waits until the widget has been painted over the whole rectangle (its own
    // coordinates).
    bool waitForPaint(const QWidget* widget, const QRect& rect) const {
        return QTest::qWaitFor([&] { return painted(widget).contains(rect); });
    }
    bool waitForPaint(const QWidget* widget) const { return waitForPaint(widget, widget->rect()); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

  private:
    QHash<const QObject*, QRegion> painted_;
};

// The window is told it moved to another screen, as the desktop tells it when the
// display's scale under it changes.
inline void changeScreen(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    if (window) Q_EMIT window->screenChanged(window->screen());
}

// How often the scale-change handlers of each widget ran since this was made. Qt
// repaints a window that changed screens by itself, so a paint does not tell that a
// handler ran.
class HandlerRuns {
  public:
    explicit HandlerRuns(std::initializer_list<const QWidget*> widgets) {
        for (const QWidget* widget : widgets)
            if (widget) before_[widget] = platform::scaleChangesHandled(widget);
    }
    int since(const QWidget* widget) const {
        return platform::scaleChangesHandled(widget) - before_.value(widget);
    }

  private:
    QHash<const QWidget*, int> before_;
};

}  // namespace quendal_test
