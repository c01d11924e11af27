#pragma once

#include <QObject>
#include <deque>
#include <functional>

class QWidget;

namespace quendal_test {

// Plays each window shown modally (the sheets the game waits for), in order, once its
// modal loop runs: the next act receives it. A sheet with no act left fails the test and
// is closed. Windows that `letBe` names are left to the test.
class SheetPlayer : public QObject {
    Q_OBJECT
  public:
    using Act = std::function<void(QWidget& sheet)>;

    explicit SheetPlayer(std::function<bool(const QWidget&)> letBe = {});
    ~SheetPlayer() override;

    std::deque<Act> acts;
    int sheetsShown = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(const QWidget&)> letBe_;
};

}  // namespace quendal_test
