#pragma once

#include <optional>
#include <string_view>

class QWidget;

// The Edit menu's standard commands. They act on the text field that has the focus
// in the active window and are offered only while there is one.
namespace shell {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The command an Edit menu item stands for ("EditCopy"), if any.
std::optional<EditCommand> editCommandOf(std::string_view itemName);

// The focused text field of the active window, or nullptr.
QWidget* focusedTextField();

// Whether the command can act on the field (nullptr: never).
bool canRun(EditCommand command, QWidget* field);
void run(EditCommand command, QWidget* field);

}  // namespace shell
