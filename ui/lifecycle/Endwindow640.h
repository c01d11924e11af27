#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "shell/PictureCanvas.h"

// The end of a lost game: the firm's final status, score and rating with the legend
// of the rating bands, and the choice between another game and quitting.
class Endwindow640 : public platform::Sheet {
    Q_OBJECT
  public:
    Endwindow640();

    static Endwindow640& instance();
    static Endwindow640* find();
    // Fills the sheet, shows it and returns when it has closed.
    static void presentModal();

    QLabel& StaticText1() const { return *staticText1_; }
    // Left column: captions 0 to 3 and 11, legend texts 4 to 10.
    QLabel& LinkeSpalte(int64_t index) const { return left_(index); }
    // Right column: 0 net worth, 1 ship size, 2 time traded, 3 score, 4 rating.
    QLabel& RechteSpalte(int64_t index) const { return right_(index); }
    QGroupBox& GroupBox1() const { return *groupBox1_; }
    // The legend's rating titles, 0 the lowest band.
    QPushButton& ZustandsButton(int64_t index) const { return legend_(index); }
    shell::PictureCanvas& Canvas2() const { return *canvas2_; }
    QGroupBox& GroupBox2() const { return *groupBox2_; }
    // 0 play again, 1 quit.
    QRadioButton& Radio(int64_t index) const { return radio_(index); }
    QPushButton& PushButton1() const { return *pushButton1_; }

    void Event_Open();
    void RangermittlungsMethode();
    void PushButton1_Action();

    int64_t Punkte = 0;
    std::string t;

  private:
    void CreateControls();
    QWidget* parentFor(int box);

    QLabel* staticText1_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QGroupBox* groupBox2_ = nullptr;
    shell::PictureCanvas* canvas2_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    platform::ControlArray<QLabel> left_{"LinkeSpalte"};
    platform::ControlArray<QLabel> right_{"RechteSpalte"};
    platform::ControlArray<QPushButton> legend_{"ZustandsButton"};
    platform::ControlArray<QRadioButton> radio_{"Radio"};
};
