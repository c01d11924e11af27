#include "platform/widgets/Sheet.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "platform/core/Environment.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DesktopQueries.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/WindowSlot.h"

namespace platform {

QPoint sheetPosition(const QWidget* window, int sheetWidth, int titleHeight) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* content = main && main->centralWidget() ? main->centralWidget() : window;
    const QRect area = window->geometry();
    int left = area.left() + (area.width() - sheetWidth) / 2;
    // A sheet wider than its window would stand off the screen beside a window at the
    // screen's edge: it is moved in as far as the screen leaves room for it.
    if (const QScreen* screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        if (sheetWidth <= free.width())
            left = std::clamp(left, free.left(), free.left() + free.width() - sheetWidth);
    }
    return {left, content->mapToGlobal(QPoint(0, 0)).y() + titleHeight};
}

Sheet::Sheet(QSize contentSize, QWidget* parent) : QDialog(parent ? parent : mainWindow()) {
    setFixedSize(contentSize);
    setSizeGripEnabled(false);
    installKeyboardRules();
}

void Sheet::setDefaultButton(QPushButton* button) {
    if (default_) default_->setDefault(false);
    default_ = button;
    if (button) {
        button->setAutoDefault(false);
        button->setDefault(true);  // the look of the default button
    }
}

void Sheet::setCancelButton(QPushButton* button) {
    cancel_ = button;
    if (button) button->setAutoDefault(false);
}

void Sheet::showModal() {
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    exec();  // exec() copes with the sheet being deleted inside its own loop
}

void Sheet::showWithin() {
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    show();
}

void Sheet::showApplicationModal() {
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Sheet::press(QPushButton* button) {
    if (button && button->isEnabled() && !button->isHidden()) button->click();
}

void Sheet::pressDefault() {
    press(default_.data());
}

void Sheet::pressCancel() {
    press(cancel_.data());
}

void Sheet::pressCloseBox() {
    pressCancel();
}

namespace {

// A text editor of several lines needs Return for its line breaks.
bool takesReturn(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) return !edit->isReadOnly();
    return false;
}

}  // namespace

void Sheet::pressDefaultForKey(QKeyEvent* event) {
    event->accept();
    // The key event knows the Option key was held; the keyboard may have let go of it by now.
    std::optional<OptionKeyHeld> option;
    if (isOptionKey(event->modifiers())) option.emplace();
    guarded([this] { pressDefault(); });
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    // Return reaches the focused control first, and some desktop styles let a focused
    // radio button, check box or push button take it for itself: the sheet takes it
    // before any of its controls does.
    if (event->type() == QEvent::KeyPress && watched != this && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget->window() == this && isReturnKey(key) && !takesReturn(widget)) {
            pressDefaultForKey(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (isReturnKey(event)) {
        pressDefaultForKey(event);
        return;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        event->accept();
        guarded([this] { pressCancel(); });
        return;
    }
    // Not QDialog's handler: it would press auto-default buttons and reject on Escape.
    QWidget::keyPressEvent(event);
}

void Sheet::closeEvent(QCloseEvent* event) {
    if (!detail::closeFromWindowManager(this, event)) {
        QDialog::closeEvent(event);  // the program closes the sheet: it closes
        return;
    }
    // The window manager's close stands for the cancel button. Pressed after this
    // close has been refused, so that the button's handler can close the sheet.
    event->ignore();
    pressLaterWhileOpen([this] { pressCloseBox(); });
}

void Sheet::pressLaterWhileOpen(std::function<void()> press) {
    runLater(this, [this, press = std::move(press)] {
        if (isVisible() && !property(detail::kWindowClosed).toBool()) press();
    });
}

void Sheet::showEvent(QShowEvent* event) {
    clearAutoDefaults();
    placedFramed_ = false;
    movedByPlayer_ = false;
    QCoreApplication::instance()->installEventFilter(this);
    placeOnParent();
    QDialog::showEvent(event);
}

void Sheet::hideEvent(QHideEvent* event) {
    QCoreApplication::instance()->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void Sheet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A sheet that takes the width of its size class as it opens stays centred; one the
    // player dragged elsewhere stays there (the window rules keep it on the screen).
    if (isVisible() && !movedByPlayer_) placeOnParent();
}

void Sheet::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The window manager reports every move; one to a place the sheet was not put is the
    // player's drag.
    if (event->spontaneous() && placedFramed_ && geometry().topLeft() != placedAt_)
        movedByPlayer_ = true;
}

void Sheet::placeOnParent() {
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window || !window->isVisible() || !canPlaceWindows()) return;
    // The title bar a window manager adds stays below the main window's toolbar. Until
    // the sheet is framed its own frame is unknown; the main window's, framed by the
    // same window manager, stands in for it.
    const QMargins frame = frameMargins(this);
    QRect place(sheetPosition(window, width(), frame.top()), size());
    // On a screen too small for it there, the sheet rises over the toolbar (or higher)
    // until its buttons are on the screen.
    if (const QScreen* screen = window->screen())
        place = insideArea(place.marginsAdded(frame), screen->availableGeometry())
                    .marginsRemoved(frame);
    if (geometry() != place) setGeometry(place);
    placedAt_ = place.topLeft();
}

bool Sheet::event(QEvent* event) {
    // A sheet shown before the window manager framed it (or the main window) was placed
    // without knowing the title bar's height: once framed, by its first paint, it is
    // placed again, once, so that it never fights the player's own moves.
    const bool firstFramed = (event->type() == QEvent::Paint || event->type() == QEvent::Move) &&
                             !placedFramed_ && isFramed(this);
    if (firstFramed) {
        placedFramed_ = true;
        placeOnParent();
    }
    // Buttons added after the sheet is shown are polished when they appear.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* button = qobject_cast<QPushButton*>(static_cast<QChildEvent*>(event)->child()))
            button->setAutoDefault(false);
    }
    return QDialog::event(event);
}

void Sheet::clearAutoDefaults() {
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

}  // namespace platform
