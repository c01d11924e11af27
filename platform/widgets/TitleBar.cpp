/*
 * Turns a set of title-bar buttons, a TitleBarButton bitmask, into Qt window flags and into X11
 * _MOTIF_WM_HINTS values. titleBarFlags and titleBarButtons convert between the mask and the same
 * three button hints, and setTitleBar applies the flags. titleBarHints rebuilds the buttons from a
 * window's flags and its size limits, and writeTitleBarHints writes the result only for windows
 * that carry both CustomizeWindowHint and WindowTitleHint.
 */
#include "platform/widgets/TitleBar.h"

#include <QWidget>
#include <cstdint>

#include "platform/widgets/X11Window.h"

namespace platform {

Qt::WindowFlags titleBarFlags(Qt::WindowType type, unsigned buttons) {
    // With CustomizeWindowHint set, only the title hint and the button hints added below ask for
    // decorations; the mask CloseButton|ZoomButton (5) adds close and maximise, with no minimise.
    Qt::WindowFlags flags = Qt::WindowFlags(type) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons & CloseButton) flags |= Qt::WindowCloseButtonHint;
    if (buttons & MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (buttons & ZoomButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

unsigned titleBarButtons(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    // Flags other than the three button hints are ignored.
    unsigned buttons = NoTitleBarButtons;
    if (flags & Qt::WindowCloseButtonHint) buttons |= CloseButton;
    if (flags & Qt::WindowMinimizeButtonHint) buttons |= MinimizeButton;
    if (flags & Qt::WindowMaximizeButtonHint) buttons |= ZoomButton;
    return buttons;
}

void setTitleBar(QWidget* window, Qt::WindowType type, unsigned buttons) {
    const bool shown = window->isVisible();
    window->setWindowFlags(titleBarFlags(type, buttons));
    if (shown) window->show();  // Qt hides a window whose flags change
}

MotifHints titleBarHints(unsigned buttons, bool resizable) {
    using H = MotifHints;
    // Every titled window can be moved and has a border and a title.
    MotifHints hints{H::Functions | H::Decorations, H::MoveFunction,
                     H::BorderDecoration | H::TitleDecoration};
    if (resizable) {
        hints.functions |= H::ResizeFunction;
        hints.decorations |= H::ResizeHandleDecoration;
    }
    if (buttons & MinimizeButton) {
        hints.functions |= H::MinimizeFunction;
        hints.decorations |= H::MinimizeDecoration;
    }
    if (buttons & ZoomButton) {
        hints.functions |= H::MaximizeFunction;
        hints.decorations |= H::MaximizeDecoration;
    }
    // Close appears only as a function, because the decorations have no close bit.
    if (buttons & CloseButton) hints.functions |= H::CloseFunction;
    return hints;
}

std::optional<MotifHints> titleBarHints(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint) || !flags.testFlag(Qt::WindowTitleHint))
        return std::nullopt;
    // The window counts as resizable when its minimum and maximum sizes differ; a fixed-size
    // window gets no resize function or handle.
    return titleBarHints(titleBarButtons(window), window->minimumSize() != window->maximumSize());
}

void writeTitleBarHints(QWidget* window) {
    if (const std::optional<MotifHints> hints = titleBarHints(window)) {
        // The five words are flags, functions, decorations, input mode and status, with the last
        // two zero. Example: close only, not resizable gives 3, 36 (move 4 + close 32), 10 (border
        // 2 + title 8).
        const uint32_t values[5] = {hints->flags, hints->functions, hints->decorations, 0, 0};
        x11::writeProperty(window, "_MOTIF_WM_HINTS", values);
    }
}

}  // namespace platform
