#pragma once

#include <cstdint>
#include <functional>

#include <QWidget>

// One port of the leave-port sheet, painted as a tile: the port's name on a grey face,
// a thin frame on the edge and one 4 pixels inside, and between them a 3-pixel band
// in the highlight colour when the port is the selected one. A press anywhere on it
// reports; it never takes the keyboard focus.
class PortTile : public QWidget {
    Q_OBJECT
  public:
    PortTile(QWidget* parent, int64_t port, std::function<bool()> isSelected);

    int64_t port() const { return port_; }

  signals:
    void pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int64_t port_;
    std::function<bool()> isSelected_;
};
