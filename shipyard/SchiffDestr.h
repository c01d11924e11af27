#pragma once

#include <QLabel>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class QLineEdit;
class QPushButton;

// The hidden "Destroy Ship" sheet that a repair route opens while the Option key is
// held: the condition is lowered to the percentage typed. It has one layout for every
// window size, no cancel button, and every close refreshes the main window.
class SchiffDestr : public platform::Sheet {
    Q_OBJECT
  public:
    SchiffDestr();

    // The open sheet, or a new one.
    static SchiffDestr& instance();
    // The open sheet or nullptr.
    static SchiffDestr* find();

    // The display's scale changed: the sheet is drawn anew at the new scale.
    void Event_ScaleFactorChanged();

    // OK, also by Return.
    void PushButton1_Action();

    // Member 0 the prompt, member 1 "%.".
    QLabel& SchiffDestrTextfeld(int64_t index) const { return texts_(index); }
    QPushButton& PushButton1() const { return *ok_; }
    QLineEdit& EditField1() const { return *field_; }

  protected:
    // The close box closes the sheet without a change.
    void pressCloseBox() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void Event_Open();
    void Event_Close();

    platform::ControlArray<QLabel> texts_{"SchiffDestrTextfeld"};
    QPushButton* ok_ = nullptr;
    QLineEdit* field_ = nullptr;
};
