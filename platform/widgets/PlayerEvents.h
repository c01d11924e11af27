#pragma once

#include <functional>

#include <QString>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLineEdit;

// Only the player's actions run handlers. Values, ranges, ticks, check marks, radio
// selections and texts set by code never report a change, as on the original desktop.
// Hence handlers are connected to the signals Qt emits for user actions only:
//
//   push, check and radio buttons   QAbstractButton::clicked      (not toggled)
//   sliders and scroll bars         onPlayerValueChange below     (not valueChanged)
//   line edits                      QLineEdit::textEdited         (not textChanged)
//   combo boxes                     QComboBox::activated          (not currentIndexChanged)
//   button groups, segments         QButtonGroup::idClicked       (not idToggled)
//
// Where Qt has no such signal (QTextEdit, QPlainTextEdit, QSpinBox), code that sets a
// value wraps the call in a QSignalBlocker. These helpers name the rule at the call,
// and run each handler inside platform::guarded() (see Application.h).
namespace platform {

// The player pressed the button (click, Space, or a key that presses it).
void onPress(QAbstractButton* button, std::function<void()> handler);

// The player changed the slider's value (drag, arrows, page clicks, keys, wheel).
// The handler runs after the value has changed and receives it. setValue(),
// setRange() and the like from code do not run it; triggerAction() and
// setSliderPosition() simulate the player (as click() does for buttons) and do.
void onPlayerValueChange(QAbstractSlider* slider, std::function<void(int)> handler);

// The player edited the text (typing, paste, cut, undo). setText() does not run it.
void onPlayerTextEdit(QLineEdit* field, std::function<void(const QString&)> handler);

// The player chose an entry. setCurrentIndex() does not run it.
void onPlayerChoice(QComboBox* box, std::function<void(int)> handler);

}  // namespace platform
