/*
 * Attaches a menu to a toolbar button that opens on press. When the menu hides, it sends the
 * button a leave event if the pointer is no longer over it.
 */
#include "platform/widgets/DropDownButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace platform {

namespace {

void leaveUnlessPointedAt(QToolButton* button) {
    // Only a button still marked as hovered needs the leave event, and a button the pointer really
    // covers keeps its look.
    if (!button->testAttribute(Qt::WA_UnderMouse)) return;
    if (button->rect().contains(button->mapFromGlobal(QCursor::pos()))) return;
    button->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    button->update();
}

}  // namespace

void attachDropDown(QToolButton* button, QMenu* menu) {
    if (QAction* action = button->defaultAction()) {
        action->setMenu(menu);
    } else {
        button->setMenu(menu);
    }
    // InstantPopup opens the menu at the press rather than after a hold.
    button->setPopupMode(QToolButton::InstantPopup);
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] { leaveUnlessPointedAt(button); });
}

}  // namespace platform
