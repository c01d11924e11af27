#pragma once

#include <cstdint>

#include <QWidget>

class QSlider;

// A horizontal slider over 64-bit amounts: cash beyond the 32-bit range is offered
// whole. Minimum, maximum, value and both steps are exact 64-bit figures; a Qt slider
// inside is only the track the player drags, mapped onto at most 2^30 positions.
// Arrows, page clicks, keys and code move the value exactly.
//
// - The maximum is kept as given, even below the minimum; the value always lies in
//   [minimum, max(minimum, maximum)], so lowering the maximum brings the value down.
// - moved() reports the player's moves only (drag, track click, keys, wheel) and only
//   when the value changed; nothing set by code is reported.
namespace platform {

class AmountSlider : public QWidget {
    Q_OBJECT
  public:
    explicit AmountSlider(QWidget* parent = nullptr);

    int64_t minimum() const { return minimum_; }
    int64_t maximum() const { return maximum_; }
    int64_t value() const { return value_; }
    int64_t lineStep() const { return lineStep_; }
    int64_t pageStep() const { return pageStep_; }

    void setMinimum(int64_t minimum);
    void setMaximum(int64_t maximum);
    void setRange(int64_t minimum, int64_t maximum);
    void setValue(int64_t value);
    void setLineStep(int64_t step);
    void setPageStep(int64_t step);

    // The Qt slider the player works; tests drive it as a player would.
    QSlider* track() const { return track_; }

    QSize sizeHint() const override;

  signals:
    void moved(int64_t value);

  private:
    int64_t upper() const { return maximum_ < minimum_ ? minimum_ : maximum_; }
    int64_t bounded(int64_t value) const;
    int positions() const;
    int64_t valueAt(int position) const;
    int positionOf(int64_t value) const;
    void syncTrack();
    void playerAction(int action);

    QSlider* track_;
    int64_t minimum_ = 0;
    int64_t maximum_ = 100;
    int64_t value_ = 0;
    int64_t lineStep_ = 1;
    int64_t pageStep_ = 20;
};

}  // namespace platform
