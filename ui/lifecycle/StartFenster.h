#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <cstdint>

#include "shell/PictureCanvas.h"
#include "ui/lifecycle/Anchors.h"
#include "ui/lifecycle/ProgressWheel.h"

// The splash window at start-up: the picture of the size class, the title and the
// subtitle. It closes on the third tick of its one-second timer, or at once on any
// mouse or key press.
class StartFenster : public QDialog {
    Q_OBJECT
  public:
    StartFenster();

    static StartFenster& instance();
    static StartFenster* find();
    // Shows the splash modally and returns when it has closed.
    static void presentModal();

    QLabel& StaticText2() const { return *staticText2_; }
    shell::PictureCanvas& Canvas1() const { return *canvas1_; }
    QTimer& Timer1() const { return *timer1_; }
    lifecycle::ProgressWheel& ProgressWheel1() const { return *progressWheel1_; }
    QLabel& StaticText1() const { return *staticText1_; }

    void Event_Open();
    void Timer1_Action();
    void SetWndwSize();

    int64_t zaehler = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();
    void setContentSize(QSize size);

    lifecycle::Anchors anchors_;
    QLabel* staticText2_ = nullptr;
    shell::PictureCanvas* canvas1_ = nullptr;
    QTimer* timer1_ = nullptr;
    lifecycle::ProgressWheel* progressWheel1_ = nullptr;
    QLabel* staticText1_ = nullptr;
};
