#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

// The new-game dialog: the firm's name and the start option, or Open Game instead.
// It writes its choice into App (name, start option, App.au and how it closed) and
// leaves setting up the game to App.NeuesSpiel.
class NeuesSpielFenster640 : public platform::Sheet {
    Q_OBJECT
  public:
    NeuesSpielFenster640();

    // The open dialog, or a new one.
    static NeuesSpielFenster640& instance();
    static NeuesSpielFenster640* find();
    // Opens the dialog and returns when it has closed.
    static void presentModal();

    // Push buttons: 0 OK, 1 Open Game, 2 Cancel. Radio buttons: the start option.
    // Labels: 0 the prompt, 1 and 2 the option notes, 3 the length note.
    QLineEdit& EditField1() const { return *editField1_; }
    QPushButton& NeuesSpiel(int64_t index) const { return buttons_(index); }
    QGroupBox& GroupBox1() const { return *groupBox1_; }
    QRadioButton& KanonenOderGeld(int64_t index) const { return options_(index); }
    QLabel& Texte(int64_t index) const { return texts_(index); }

    void Event_Open();
    void EditField1_TextChange();
    void NeuesSpiel_Action(int64_t index);
    void KanonenOderGeld_Action(int64_t index);
    void Event_Close();

    // The firm's name as OK stores it: the first 20 characters (code points).
    static QString firmName(const QString& typed);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();

    QLineEdit* editField1_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    platform::ControlArray<QPushButton> buttons_{"NeuesSpiel"};
    platform::ControlArray<QRadioButton> options_{"KanonenOderGeld"};
    platform::ControlArray<QLabel> texts_{"Texte"};
};
