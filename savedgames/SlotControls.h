#pragma once

#include <cstdint>
#include <functional>

#include <QFont>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace savedgames {

// What a tile paints of its slot's description: each line from `left` at `baseline` and
// one line spacing below the last, in a font stepped down until each line fits `width`;
// a line still too wide at the smallest size is cut with an ellipsis.
struct TileText {
    QFont font;
    QStringList lines;
    int left = 0;
    int baseline = 0;
    int width = 0;
};

// A slot's tile: painted whole by its window at every paint, pressed anywhere, never
// focused. Transparent: the window shows where the painting leaves gaps.
class SlotTile : public QWidget {
    Q_OBJECT
  public:
    SlotTile(QWidget* parent, std::function<void(QPainter&)> paint);

  signals:
    void pressed();
    void entered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    std::function<void(QPainter&)> paint_;
};

// A slot's name field: read-only, centred. A press the window claims (`claimsPress`,
// a question without side effects) is not the field's: its release reports `released`
// instead. Focus arriving reports `focused`.
class SgField : public QLineEdit {
    Q_OBJECT
  public:
    SgField(QWidget* parent, std::function<bool()> claimsPress);

  signals:
    void released();
    void focused();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    std::function<bool()> claimsPress_;
    bool claimed_ = false;
};

}  // namespace savedgames
