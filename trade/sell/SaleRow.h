#pragma once

#include <QRect>
#include <cstdint>
#include <string>

#include "trade/buy/AnchorLayout.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace platform {
class AmountSlider;
class UpDownArrows;
}  // namespace platform

// One good's amount row of a sale sheet: a group box captioned with the good's name
// that holds the slider, its arrows and three labels (the minimum "0", the value text
// and the maximum). Both sale sheets build their rows with it and share what a row
// does; the sheet binds the row's events to its own handlers.
namespace sell {

// Where the row's controls stand: in the sheet's coordinates at its design width, the
// children of the group box too. Font sizes are in points.
struct RowDesign {
    QRect group;
    QRect slider;
    QRect arrows;
    QRect left;
    QRect centre;
    QRect right;
    int leftFontSize;
    int labelFontSize;  // the value text and the maximum
    // The rows were laid out in two orders: labels right to left before the arrows and
    // the slider, or the slider first.
    bool labelsFirst;
    // The value text's edges (trade::Anchor flags), and whether it starts empty rather
    // than with the sale text.
    unsigned centreAnchors = trade::Left | trade::Top | trade::Right;
    bool blankCentre = false;
};

class SaleRow {
  public:
    // index names the controls as members of control arrays ("KaufSlider(2)"); a
    // negative index gives the plain names of a sheet with a single row.
    SaleRow(QWidget& sheet, trade::AnchorLayout& anchors, const RowDesign& design,
            const std::string& caption, int64_t index);

    QGroupBox& group() const { return *group_; }
    platform::AmountSlider& slider() const { return *slider_; }
    platform::UpDownArrows& arrows() const { return *arrows_; }
    QLabel& left() const { return *left_; }
    QLabel& centre() const { return *centre_; }
    QLabel& right() const { return *right_; }

    // The range for the stock at the chosen place: a row without stock offers nothing
    // and is disabled. The amount is not set; one above the new maximum comes down.
    void showStock(int64_t stock);
    // "Attempt to sell #Value" with the slider's value.
    void writeValueText();
    // The value text, and the page step that suits the maximum.
    void setPagestep();

    // The player's moves; each records the amount in chosen and rewrites the text.
    // The arrows step from the slider's value, whatever chosen held before.
    void takeSliderValue(int64_t& chosen);
    void stepUp(int64_t& chosen);
    void stepDown(int64_t& chosen);

  private:
    void setAmountControlsEnabled(bool enabled);

    QGroupBox* group_ = nullptr;
    platform::AmountSlider* slider_ = nullptr;
    platform::UpDownArrows* arrows_ = nullptr;
    QLabel* left_ = nullptr;
    QLabel* centre_ = nullptr;
    QLabel* right_ = nullptr;
};

}  // namespace sell
