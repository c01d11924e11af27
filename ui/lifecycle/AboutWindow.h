#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "shell/PictureCanvas.h"
#include "ui/lifecycle/Anchors.h"

// The About window: the product's name, its maker, the version and a credit line
// over a coloured header band. Shown without waiting; any press on it closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    AboutWindow();

    static AboutWindow& instance();
    static AboutWindow* find();
    // Both About menu items: shows the About window, creating it when none is open,
    // and brings it to the front. Returns at once.
    static void showShared();

    QLabel& StaticText2() const { return *staticText2_; }
    QFrame& Separator1() const { return *separator1_; }
    QPushButton& PushButton1() const { return *pushButton1_; }
    QLabel& AboutVersion() const { return *aboutVersion_; }
    QLabel& Label1() const { return *label1_; }
    QLabel& AboutText() const { return *aboutText_; }
    shell::PictureCanvas& Canvas2() const { return *canvas2_; }

    void Event_Open();
    void SetWndwSize();
    void PushButton1_Action();

    // Colours of the maker's name, the product's name and the band for the appearance.
    struct Colours {
        QColor maker, product, bandFrame, bandFill;
    };
    static Colours colours(bool dark);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();

    lifecycle::Anchors anchors_;
    QLabel* staticText2_ = nullptr;
    QFrame* separator1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QLabel* aboutVersion_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* aboutText_ = nullptr;
    shell::PictureCanvas* canvas2_ = nullptr;
};
