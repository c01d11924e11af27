#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// A canvas that draws one picture from its top-left corner at the picture's own
// size. The picture is asked for at every paint, so a source that looks at the
// appearance follows it without storing anything. The canvas takes no focus and
// leaves mouse presses to its window.
namespace shell {

class PictureCanvas : public QWidget {
  public:
    using Source = std::function<QPixmap()>;

    explicit PictureCanvas(QWidget* parent);

    // A fixed picture (the framework's backdrop).
    void setBackdrop(const QPixmap& picture);
    // A picture chosen at every paint.
    void setSource(Source source);

    // What the next paint draws.
    QPixmap picture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Source source_;
};

}  // namespace shell
