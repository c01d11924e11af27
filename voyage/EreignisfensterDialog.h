#pragma once

#include <cstdint>

#include <QLabel>
#include <QPushButton>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

namespace shell {
class PictureCanvas;
}

// The comprador's question sheet: asks the question of App.Frage (1 moneylender,
// 2 repair, 3 retire, 4 quit). OK hands the answer to the engine, which opens the
// follow-up window or records the answer; the second button only closes the sheet.
// Every question is asked on a new sheet.
class EreignisfensterDialog : public platform::Sheet {
    Q_OBJECT
  public:
    EreignisfensterDialog();

    // The open sheet, or a new one.
    static EreignisfensterDialog& instance();
    // The open sheet or nullptr.
    static EreignisfensterDialog* find();

    // Element 0 OK, element 1 "No" or "Cancel".
    void EreignisButton_Action(int64_t index);

    QLabel& StaticText1() const { return *question_; }
    QPushButton& EreignisButton(int64_t index) const { return buttons_(index); }
    QLabel& StaticText2() const { return *spare_; }
    shell::PictureCanvas& Canvas1() const { return *picture_; }

    // The question of this showing, copied from App.Frage.
    int64_t Fensterfrage = 0;

  private:
    void CreateControls();
    void Event_Open();

    platform::ControlArray<QPushButton> buttons_{"EreignisButton"};
    QLabel* question_ = nullptr;
    QLabel* spare_ = nullptr;
    shell::PictureCanvas* picture_ = nullptr;
};
