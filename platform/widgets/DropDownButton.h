#pragma once

class QMenu;
class QToolButton;

namespace platform {

// Gives a toolbar button its drop-down menu, which opens at the press; the menu goes on
// the button's action, so the bar's extension menu offers it too. Once the menu has
// closed the button looks released: unless the pointer is on it again, it also loses
// the hover look. On X11 the pointer leaves the button while the popup holds it, and
// that leaving never reaches the button, which would look pressed until touched again.
void attachDropDown(QToolButton* button, QMenu* menu);

}  // namespace platform
