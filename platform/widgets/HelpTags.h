#pragma once

#include <QString>

class QWidget;

// A control's help tag, the tooltip the desktop shows when the pointer rests on it.
namespace platform {

// Sets the tag; an empty tag means no tooltip at all, also where Qt would show one of
// its own (a toolbar button shows its caption when it has none).
void setHelpTag(QWidget* control, const QString& tag);

}  // namespace platform
