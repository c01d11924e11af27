#pragma once

#include <QButtonGroup>
#include <QString>
#include <QWidget>

class QPushButton;

// The framework's segmented button: segments side by side, one selected at a time.
// `pressed(index)` reports the player's press on a segment (after the selection moved
// to it); selecting by code reports nothing. Connect with platform::onEvent.
namespace platform {

class SegmentedButton : public QWidget {
    Q_OBJECT
  public:
    explicit SegmentedButton(QWidget* parent = nullptr);

    // Adds a segment with its title and width; segments are named "<name>Segment(i)".
    void addSegment(const QString& title, int width);
    // Every segment as wide as its title needs (at least its given width).
    void resizeSegmentsToFit();

    int segmentCount() const;
    QPushButton* segment(int index) const;
    // -1 when none is selected.
    int selectedSegment() const;
    void setSelectedSegment(int index);

  signals:
    void pressed(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layOut();

    QButtonGroup group_;
};

}  // namespace platform
