#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/UpDownArrows.h"

namespace trade {

// The four goods rows of an all-goods sheet, shared by the purchase and the sale
// sheet: per good a group box with the amount slider, its arrows and three labels.
class GoodsRows {
  public:
    // The goods rows, by goods index (0 Opium, 1 Silk, 2 Arms, 3 General Cargo).
    QGroupBox& KaufGruppe(int64_t index) const { return groups_(index); }
    platform::AmountSlider& KaufSlider(int64_t index) const { return sliders_(index); }
    QLabel& KaufText(int64_t index) const { return centreTexts_(index); }
    QLabel& LinkeSpalte(int64_t index) const { return leftLabels_(index); }
    QLabel& RechteSpalte(int64_t index) const { return rightLabels_(index); }
    platform::UpDownArrows& UpDownArrows1(int64_t index) const { return arrows_(index); }

  protected:
    using Handler = std::function<void(int64_t)>;

    // Wires every row's slider and arrows, present and future, to the sheet's handlers.
    void bindRowEvents(Handler sliderMoved, Handler down, Handler up) {
        sliders_.onEach(&platform::AmountSlider::moved, std::move(sliderMoved));
        arrows_.onEach(&platform::UpDownArrows::down, std::move(down));
        arrows_.onEach(&platform::UpDownArrows::up, std::move(up));
    }

    // The sliders take the focus in goods order after `first`; returns the last one.
    QWidget* chainSliderFocus(QWidget* first) const {
        QWidget* previous = first;
        for (int64_t good = 0; good < 4; ++good) {
            QWidget::setTabOrder(previous, &KaufSlider(good));
            previous = &KaufSlider(good);
        }
        return previous;
    }

    platform::ControlArray<QGroupBox> groups_{"KaufGruppe"};
    platform::ControlArray<platform::AmountSlider> sliders_{"KaufSlider"};
    platform::ControlArray<QLabel> centreTexts_{"KaufText"};
    platform::ControlArray<QLabel> leftLabels_{"LinkeSpalte"};
    platform::ControlArray<QLabel> rightLabels_{"RechteSpalte"};
    platform::ControlArray<platform::UpDownArrows> arrows_{"UpDownArrows1"};
};

}  // namespace trade
