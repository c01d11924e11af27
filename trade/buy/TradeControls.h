#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class QFont;
class QLabel;
class QString;

// Small pieces every trade sheet shares.
namespace trade {

// The name of good 0 to 3 in the game language.
std::string goodName(int64_t good);

// A centred one-line label, as the texts below an amount slider are.
QLabel* centredLabel(QWidget* parent, const QString& text, const QFont& font);

// The firm's 32 x 32 picture at the sheet's lower left; it takes no focus and lets the
// sheet show through around the picture.
class PictureCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PictureCanvas(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trade
