#include "platform/widgets/WindowSlot.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

namespace platform::detail {

CloseWatcher::CloseWatcher(QWidget* window, std::function<void()> onClosed)
    : QObject(window), window_(window), onClosed_(std::move(onClosed)) {
    window->installEventFilter(this);
    // done(), accept() and reject() close a dialog without a close event reaching
    // the filters (Qt eats it), but they always emit finished().
    if (auto* dialog = qobject_cast<QDialog*>(window))
        connect(dialog, &QDialog::finished, this, &CloseWatcher::report);
}

bool CloseWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::Close || delivering_) return false;
    // Let the window (and filters installed before this one) decide first, then look
    // whether it accepted the close.
    {
        struct Delivering {
            bool& flag;
            explicit Delivering(bool& f) : flag(f) { flag = true; }
            ~Delivering() { flag = false; }
        } delivering(delivering_);
        window_->setProperty(kWindowManagerClose, event->spontaneous());
        QCoreApplication::sendEvent(window_, event);
        window_->setProperty(kWindowManagerClose, QVariant());
    }
    if (event->isAccepted()) report();
    return true;
}

bool closeFromWindowManager(const QWidget* window, const QEvent* event) {
    return event->spontaneous() || window->property(kWindowManagerClose).toBool();
}

void CloseWatcher::report() {
    if (reported_) return;
    reported_ = true;
    window_->setProperty(kWindowClosed, true);
    if (onClosed_) onClosed_();
}

}  // namespace platform::detail
