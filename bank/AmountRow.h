#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

#include "bank/BankRules.h"

class QLabel;
class QWidget;

namespace platform {
class AmountSlider;
class UpDownArrows;
}  // namespace platform

namespace bank {

// A slider with its arrows and its amount text over the money of one direction, as
// every bank sheet has one or two of them. The sheet owns the controls; the row does
// what they do.
class AmountRow {
  public:
    AmountRow(Direction direction, platform::AmountSlider& slider, platform::UpDownArrows& arrows,
              QLabel& text);

    Direction direction() const { return direction_; }
    int64_t amount() const;

    // The money this row offers, read now.
    int64_t available() const;
    // The whole money as the range, starting at 1, and its text.
    void offer();
    // The amount text for this amount, with the money available now.
    void write(int64_t amount);
    // The page step for the slider's maximum.
    void SetPagestep();

    // The row the player works: slider, arrows and a visible text, all enabled.
    void activate();
    // The other row: slider, arrows and text greyed; the text keeps its visibility.
    void deactivate();

    // The player moved the slider: the text follows.
    void sliderMoved();
    // One unit down or up within 1 and the maximum; at a bound nothing changes.
    void stepDown();
    void stepUp();

  private:
    Direction direction_;
    platform::AmountSlider& slider_;
    platform::UpDownArrows& arrows_;
    QLabel& text_;
};

// The controls of a row as they stand before the sheet opens: a slider over 1 to 100
// with steps 1 and 20, the arrows, and the centred text "Text:".
platform::AmountSlider* makeAmountSlider(QWidget* parent, const QString& name);
platform::UpDownArrows* makeArrows(QWidget* parent, const QString& name);
QLabel* makeAmountText(QWidget* parent, const QString& name);

}  // namespace bank
