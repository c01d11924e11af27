#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

namespace shell {
class PictureCanvas;
}

// The notice that the program runs from its disk image, with the choice not to save
// files. OK (also Return and Escape) stores the box; the close box stores nothing.
class DmgWndw : public platform::Sheet {
    Q_OBJECT
  public:
    // The open notice, or a new one.
    static DmgWndw& instance();
    static DmgWndw* find();

    DmgWndw();

    QPushButton& PushButton1() const { return *pushButton1_; }
    QLabel& DmgLabel() const { return *dmgLabel_; }
    shell::PictureCanvas& AppiconCanvas() const { return *appiconCanvas_; }
    QLabel& Label1(int64_t index) const { return labels_(index); }
    QCheckBox& CheckBox1() const { return *checkBox1_; }

    void PushButton1_Action();
    void AppiconCanvas_ScaleFactorChanged();

  protected:
    void pressCloseBox() override { close(); }

  private:
    QLabel* label(const QString& name, const QRect& rect, const std::string& text, bool multiline);

    QPushButton* pushButton1_ = nullptr;
    QLabel* dmgLabel_ = nullptr;
    shell::PictureCanvas* appiconCanvas_ = nullptr;
    platform::ControlArray<QLabel> labels_{"Label1"};
    QCheckBox* checkBox1_ = nullptr;
};
