#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
namespace shell {
class PictureCanvas;
}
namespace platform {
class UpDownArrows;
}

// The comprador's message window: one sentence about an event of the voyage or the
// arrival, chosen by App.Nachricht. A floating tool window (platform::makeFloating): it
// stays above the main window and is not modal, so the turn goes on while it stands, and
// having no parent, window-modal sheets on the main window never block it. There is one
// at a time; a later message replaces the text of the open one, at the same place.
class EreignisfensterMsg : public QWidget {
    Q_OBJECT
  public:
    EreignisfensterMsg();

    // The open window, or a new one, which shows itself at once.
    static EreignisfensterMsg& instance();
    // The open window or nullptr.
    static EreignisfensterMsg* find();

    // Places the window, raises it and fills in the text for App.Nachricht.
    void ZeigeNachricht();

    // OK (also Return, Enter, Escape and the window manager's close).
    void EreignisButton_Action();
    // The code browser, hidden in this program.
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();

    QPushButton& EreignisButton() const { return *button_; }
    platform::UpDownArrows& UpDownArrows1() const { return *arrows_; }
    QLabel& StaticText1() const { return *code_; }
    QLabel& Editfield1() const { return *text_; }
    shell::PictureCanvas& Canvas1() const { return *picture_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void Event_Open();
    // App.FensterpositionenH(1), App.FensterpositionenV(1): the window's frame.
    void placeAtStoredPosition();

    QPushButton* button_ = nullptr;
    platform::UpDownArrows* arrows_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* text_ = nullptr;
    shell::PictureCanvas* picture_ = nullptr;
};
