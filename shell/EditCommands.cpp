/*
 * Maps Edit menu item names to commands and carries them out on whichever of the three Qt text
 * field classes has the focus. focusedTextField picks the field, canRun decides from a FieldState
 * read off it, and run checks canRun again before dispatching through the same qobject_cast chain
 * to the templated runOn.
 */
#include "shell/EditCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace shell {

namespace {

struct NamedCommand {
    std::string_view item;
    EditCommand command;
};

// Searched in order by editCommandOf. A name not listed here yields no command, so the menu bar
// treats that item as one of the application's own.
constexpr NamedCommand kCommands[] = {
    {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},
    {"EditCopy", EditCommand::Copy},   {"EditPaste", EditCommand::Paste},
    {"EditClear", EditCommand::Clear}, {"EditSelectAll", EditCommand::SelectAll},
};

// What a field allows; the three field classes share no interface for it.
struct FieldState {
    bool readOnly = false;
    bool selection = false;
    bool undo = false;
};

// QTextEdit and QPlainTextEdit both keep selection and undo in a text cursor and a QTextDocument,
// so one template reads both. QLineEdit keeps them on itself.
template <typename Edit>
FieldState documentState(const Edit& edit) {
    return {edit.isReadOnly(), edit.textCursor().hasSelection(),
            edit.document()->isUndoAvailable()};
}

FieldState stateOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return {line->isReadOnly(), line->hasSelectedText(), line->isUndoAvailable()};
    if (auto* text = qobject_cast<QTextEdit*>(field)) return documentState(*text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) return documentState(*plain);
    // Any other widget gets an all-false state, so only SelectAll passes canRun. run then matches
    // no cast and does nothing.
    return {};
}

// For a line edit this overload is chosen over the template. del() removes the selection, and
// canRun lets Clear through only when there is one.
void clearSelection(QLineEdit& line) {
    line.del();
}

// textCursor() returns a copy, but removing its selection still edits the shared document.
template <typename Edit>
void clearSelection(Edit& edit) {
    edit.textCursor().removeSelectedText();
}

template <typename Edit>
void runOn(Edit& edit, EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            edit.undo();
            break;
        case EditCommand::Cut:
            edit.cut();
            break;
        case EditCommand::Copy:
            edit.copy();
            break;
        case EditCommand::Paste:
            edit.paste();
            break;
        case EditCommand::Clear:
            clearSelection(edit);
            break;
        case EditCommand::SelectAll:
            edit.selectAll();
            break;
    }
}

}  // namespace

std::optional<EditCommand> editCommandOf(std::string_view itemName) {
    for (const NamedCommand& named : kCommands)
        if (named.item == itemName) return named.command;
    return std::nullopt;
}

QWidget* focusedTextField() {
    QWidget* focus = QApplication::focusWidget();
    // A focus widget left in a window that is not the active one does not count. So the Edit items
    // disable while another window is in front.
    if (!focus || focus->window() != QApplication::activeWindow()) return nullptr;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    return nullptr;
}

// A read-only field still allows Copy and SelectAll. Undo, Cut, Clear and Paste would change the
// text and are refused. Paste is offered whatever the clipboard holds.
bool canRun(EditCommand command, QWidget* field) {
    if (!field) return false;
    const FieldState state = stateOf(field);
    switch (command) {
        case EditCommand::Undo:
            return state.undo && !state.readOnly;
        case EditCommand::Cut:
        case EditCommand::Clear:
            return state.selection && !state.readOnly;
        case EditCommand::Copy:
            return state.selection;
        case EditCommand::Paste:
            return !state.readOnly;
        case EditCommand::SelectAll:
            return true;
    }
    // Reached only if command holds a value outside the enum.
    return false;
}

// canRun is checked again here, so a call that bypasses the menu's enabling still cannot edit a
// read-only field or cut without a selection.
void run(EditCommand command, QWidget* field) {
    if (!canRun(command, field)) return;
    if (auto* line = qobject_cast<QLineEdit*>(field)) return runOn(*line, command);
    if (auto* text = qobject_cast<QTextEdit*>(field)) return runOn(*text, command);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) runOn(*plain, command);
}

}  // namespace shell
