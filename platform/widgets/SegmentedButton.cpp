/*
 * Each segment is a QPushButton child of the widget, added to an exclusive QButtonGroup under an
 * id equal to its order of addition, so its id, its index and its place from the left are the
 * same. layOut puts the segments edge to edge at the widget's full height, each keeping its own
 * width; it runs after each addition, after fitting and on every resize. The group's idClicked is
 * forwarded as pressed, so only clicks emit it, not setChecked.
 */
#include "platform/widgets/SegmentedButton.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/widgets/Geometry.h"

namespace platform {

SegmentedButton::SegmentedButton(QWidget* parent) : QWidget(parent) {
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idClicked, this, &SegmentedButton::pressed);
}

void SegmentedButton::addSegment(const QString& title, int width) {
    auto* segment = new QPushButton(title, this);
    // The count is taken before the button joins the group, so the first segment is named
    // Segment(0) and its name matches its id.
    segment->setObjectName(objectName() + QStringLiteral("Segment(%1)").arg(segmentCount()));
    segment->setCheckable(true);
    segment->setAutoDefault(false);
    segment->setFont(font());
    segment->resize(width, height());
    group_.addButton(segment, segmentCount());
    segment->show();
    layOut();
}

void SegmentedButton::resizeSegmentsToFit() {
    for (QAbstractButton* segment : group_.buttons()) {
        const int margin = 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, segment);
        // Example: a text 40 px wide with a button margin of 4 needs 40 + 8 + 16 = 64 px.
        const int needed = segment->fontMetrics().horizontalAdvance(segment->text()) + margin + 16;
        // Never narrows a segment below its current width.
        segment->resize(std::max(segment->width(), needed), height());
    }
    layOut();
    int total = 0;
    for (QAbstractButton* segment : group_.buttons()) total += segment->width();
    // The widget grows to hold every segment but never shrinks.
    resize(std::max(width(), total), height());
}

int SegmentedButton::segmentCount() const {
    return static_cast<int>(group_.buttons().size());
}

QPushButton* SegmentedButton::segment(int index) const {
    return qobject_cast<QPushButton*>(group_.button(index));
}

int SegmentedButton::selectedSegment() const {
    return group_.checkedId();
}

void SegmentedButton::setSelectedSegment(int index) {
    // An unknown index changes nothing; the exclusive group unchecks the previous segment, and no
    // pressed signal follows.
    if (QAbstractButton* segment = group_.button(index)) segment->setChecked(true);
}

void SegmentedButton::resizeEvent(QResizeEvent*) {
    layOut();
}

void SegmentedButton::layOut() {
    int left = 0;
    for (int i = 0; i < segmentCount(); ++i) {
        QAbstractButton* segment = group_.button(i);
        // Assumes the ids run 0 to count - 1 with no gaps, as addSegment assigns them.
        segment->setGeometry(left, 0, segment->width(), height());
        left += segment->width();
    }
}

}  // namespace platform
