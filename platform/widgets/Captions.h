#pragma once

#include <string>

#include <QString>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

// Captions and texts as the player sees them. The text constants keep "&" before a
// mnemonic letter and CR (\r) as their line separator; only the display changes.
// There are no mnemonics anywhere, so Alt+letter and Ctrl+letter stay free.
namespace platform {

// The caption without mnemonic markers: a single "&" before a character is
// dropped, "&&" becomes "&", and a lone "&" at the very end stays.
std::string caption(const std::string& text);

// The text with CR and CRLF line separators turned into \n, for display only.
QString displayText(const std::string& text);

// caption() in the form for Qt widgets that read "&" as a mnemonic marker (buttons,
// check boxes, radio buttons, group boxes, menus, actions): each remaining "&" is
// doubled, so Qt shows it and binds no shortcut.
QString mnemonicFreeText(const std::string& text);

// Set a caption from a text constant; each strips the markers and shows CR as a line
// break where the control can show several lines.
void setCaption(QAbstractButton* button, const std::string& text);
void setCaption(QAction* action, const std::string& text);
void setCaption(QMenu* menu, const std::string& text);
void setCaption(QGroupBox* box, const std::string& text);
void setCaption(QLabel* label, const std::string& text);
void setWindowCaption(QWidget* window, const std::string& text);

}  // namespace platform
