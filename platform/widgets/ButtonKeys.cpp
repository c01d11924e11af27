/*
 * An application-wide event filter turns Return on a focused, enabled push button outside dialogs
 * into a click. installButtonKeys installs the filter once per program, parented to qApp so it
 * lives as long as the application.
 */
#include "platform/widgets/ButtonKeys.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <optional>

#include "platform/core/Environment.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DesktopQueries.h"

namespace platform {

namespace {

class ButtonKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        // A dialog has rules of its own for Return (Sheet.h, QMessageBox).
        if (!button || !button->hasFocus() || qobject_cast<QDialog*>(button->window()))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isReturnKey(key)) return false;
        // The key is accepted and eaten even when repeated or when the button is disabled, so it
        // goes no further.
        key->accept();
        // Held down, Return presses once.
        if (key->isAutoRepeat() || !button->isEnabled()) return true;
        // Inside guarded, an exception from the click's handlers is reported here instead of
        // unwinding through Qt's event filter code.
        guarded([&] {
            std::optional<OptionKeyHeld> option;
            // The OptionKeyHeld lives until the lambda ends, so it spans button->click() and every
            // handler it runs.
            if (isOptionKey(key->modifiers())) option.emplace();
            button->click();
        });
        return true;
    }
};

}  // namespace

void installButtonKeys() {
    static bool installed = false;
    // Without a qApp nothing happens, and installed stays false, so a later call can still
    // install.
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new ButtonKeys(qApp));
}

}  // namespace platform
