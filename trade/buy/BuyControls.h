#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;

namespace platform {
class AmountSlider;
}

// Small pieces both purchase sheets share.
namespace buy {

// The name of good 0 to 3 in the game language.
std::string goodName(int64_t good);

// "Attempt to buy #Value" with the amount in place of its first "#Value".
std::string amountText(int64_t amount);

// Shows a number as plain decimal digits.
void showNumber(QLabel* label, int64_t number);

// The slider's centre text from its value, and its page step from its maximum.
void setPagestep(platform::AmountSlider& slider, QLabel& centreText);

// The firm's 32 x 32 picture at the sheet's lower left; it takes no focus and lets the
// sheet show through around the picture.
class PictureCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PictureCanvas(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace buy
