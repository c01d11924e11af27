#pragma once

#include <QWidget>

// The comprador's 32 x 32 portrait at the lower left of his two windows. It never
// takes the focus and paints nothing but the picture, so the window shows through.
class CompradorPicture : public QWidget {
    Q_OBJECT
  public:
    explicit CompradorPicture(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
