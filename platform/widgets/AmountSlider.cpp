/*
 * Implements AmountSlider by keeping the exact 64-bit minimum, maximum and value, with the inner
 * QSlider only as a view of them. After each setter, syncTrack resets the track's range and
 * position with the track's signals blocked. Player actions arrive in playerAction, which works
 * out the new exact value itself, clamps it with bounded, puts the track at the matching position
 * and emits moved only on a change. valueAt and positionOf convert between track positions and
 * amounts: one to one for spans up to 2^30, scaled beyond.
 */
#include "platform/widgets/AmountSlider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

#include "platform/core/Saturating.h"

namespace platform {

namespace {

// Positions of the Qt track. Spans up to this map one to one; wider spans are spread
// over it, with both ends exact.
constexpr uint64_t kPositions = uint64_t{1} << 30;

// The difference is taken in unsigned arithmetic, so it holds even where the signed one would
// overflow: from kMin to kMax it gives 2^64-1. Callers always pass to >= from.
uint64_t distance(int64_t from, int64_t to) {
    return static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
}

}  // namespace

AmountSlider::AmountSlider(QWidget* parent) : QWidget(parent), track_(new QSlider(Qt::Horizontal)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(track_);
    track_->setObjectName(QStringLiteral("track"));
    track_->setTracking(true);
    track_->setTickPosition(QSlider::NoTicks);
    setFocusPolicy(track_->focusPolicy());
    // Focusing the AmountSlider focuses the track, so keys reach the QSlider.
    setFocusProxy(track_);
    // Qt reports every player action here before it moves its own value, and never
    // for values set by code.
    connect(track_, &QSlider::actionTriggered, this, &AmountSlider::playerAction);
    // Gives the track the default 0..100 range at value 0.
    syncTrack();
}

QSize AmountSlider::sizeHint() const {
    return track_->sizeHint();
}

void AmountSlider::setMinimum(int64_t minimum) {
    setRange(minimum, maximum_);
}

void AmountSlider::setMaximum(int64_t maximum) {
    setRange(minimum_, maximum);
}

void AmountSlider::setRange(int64_t minimum, int64_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    // The value is clamped silently. For example, value 50 with a new range 0..30 becomes 30, and
    // no moved() is emitted.
    value_ = bounded(value_);
    syncTrack();
}

void AmountSlider::setValue(int64_t value) {
    value_ = bounded(value);
    syncTrack();
}

void AmountSlider::setLineStep(int64_t step) {
    lineStep_ = step;
}

void AmountSlider::setPageStep(int64_t step) {
    pageStep_ = step;
}

// Clamps against upper(), not maximum_, so when the maximum is below the minimum every value
// becomes the minimum.
int64_t AmountSlider::bounded(int64_t value) const {
    if (value < minimum_) return minimum_;
    if (value > upper()) return upper();
    return value;
}

// Capped at 2^30, so the result fits an int; an empty span gives a track of 0..0.
int AmountSlider::positions() const {
    return static_cast<int>(std::min(distance(minimum_, upper()), kPositions));
}

int64_t AmountSlider::valueAt(int position) const {
    const uint64_t span = distance(minimum_, upper());
    const uint64_t n = static_cast<uint64_t>(positions());
    const uint64_t p = static_cast<uint64_t>(std::clamp(position, 0, positions()));
    // Split so that nothing overflows: (span / n) * p + (span % n) * p / n.
    const uint64_t offset = span <= kPositions ? p : (span / n) * p + (span % n) * p / n;
    return static_cast<int64_t>(static_cast<uint64_t>(minimum_) + offset);
}

int AmountSlider::positionOf(int64_t value) const {
    const uint64_t span = distance(minimum_, upper());
    const uint64_t offset = distance(minimum_, bounded(value));
    if (span <= kPositions) return static_cast<int>(offset);
    // Scaled with rounding, so the minimum maps to 0 and upper() maps to 2^30.
    const long double scaled = static_cast<long double>(offset) *
                               static_cast<long double>(kPositions) /
                               static_cast<long double>(span);
    return static_cast<int>(std::llround(scaled));
}

void AmountSlider::syncTrack() {
    // Code moving the track must not look like a player move to anything connected to the track.
    const QSignalBlocker quiet(track_);
    track_->setRange(0, positions());
    track_->setValue(positionOf(value_));
}

// Computes the next value from the exact 64-bit steps. Saturating add and sub keep a step at kMax
// at kMax instead of wrapping. For a drag, the track's slider position already holds the spot
// dragged to.
void AmountSlider::playerAction(int action) {
    int64_t next = value_;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            next = sat::add(value_, lineStep_);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            next = sat::sub(value_, lineStep_);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            next = sat::add(value_, pageStep_);
            break;
        case QAbstractSlider::SliderPageStepSub:
            next = sat::sub(value_, pageStep_);
            break;
        case QAbstractSlider::SliderToMinimum:
            next = minimum_;
            break;
        case QAbstractSlider::SliderToMaximum:
            next = upper();
            break;
        case QAbstractSlider::SliderMove:
            next = valueAt(track_->sliderPosition());
            break;
        // Other actions, such as SliderNoAction, change nothing.
        default:
            return;
    }
    next = bounded(next);
    // Qt moves its value to this position once the action is handled.
    track_->setSliderPosition(positionOf(next));
    // A step at a bound, or a drag that lands on the same amount, emits nothing.
    if (next == value_) return;
    value_ = next;
    emit moved(value_);
}

}  // namespace platform
