#include "platform/widgets/Sheet.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QShowEvent>
#include <optional>

#include "platform/core/Environment.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"

namespace platform {

QPoint sheetPosition(const QWidget* window, int sheetWidth) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* content = main && main->centralWidget() ? main->centralWidget() : window;
    const QRect area = window->geometry();
    return {area.left() + (area.width() - sheetWidth) / 2, content->mapToGlobal(QPoint(0, 0)).y()};
}

Sheet::Sheet(QSize contentSize, QWidget* parent) : QDialog(parent ? parent : mainWindow()) {
    setFixedSize(contentSize);
    setSizeGripEnabled(false);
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

void Sheet::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
        event->accept();
        // The key event knows Alt was held; the keyboard may have let go of it by now.
        std::optional<OptionKeyHeld> option;
        if (modifiers == Qt::AltModifier) option.emplace();
        guarded([this] { pressDefault(); });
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
    runLater(this, [this] { pressCloseBox(); });
}

void Sheet::showEvent(QShowEvent* event) {
    clearAutoDefaults();
    placeOnParent();
    QDialog::showEvent(event);
}

void Sheet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A sheet that takes the width of its size class as it opens stays centred.
    if (isVisible()) placeOnParent();
}

void Sheet::placeOnParent() {
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window || !window->isVisible() || !canPlaceWindows()) return;
    // move() places the frame, so the title bar a window manager adds stays below the
    // main window's toolbar; the frame's left border is allowed for.
    const QPoint place = sheetPosition(window, width()) - QPoint(geometry().x() - pos().x(), 0);
    if (pos() != place) move(place);
}

bool Sheet::event(QEvent* event) {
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
