#pragma once

#include <QPushButton>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace sell {

// What both sale sheets have around their amount rows: the title, OK and Cancel, the
// "Sell out of warehouse" check box, the one-second timer, the question at the top, the
// width per window-size class, and the opening once the sheet is first shown.
class SaleSheet : public platform::Sheet {
    Q_OBJECT
  public:
    // index 0 OK, 1 Cancel.
    QPushButton& VerkaufButtons(int64_t index) const { return buttons_(index); }
    QCheckBox& CheckBox1() const { return *checkBox_; }
    QTimer& Timer1() const { return *timer_; }
    QLabel& StaticText1() const { return *heading_; }

    virtual void Event_Open() = 0;
    virtual void VerkaufButtons_Action(int64_t index) = 0;
    virtual void CheckBox1_Action() = 0;
    virtual void Timer1_Action() = 0;
    virtual void Event_ScaleFactorChanged();

    // The width for App.WndwSize: 450, 580 or 630; any other class keeps the width.
    void SetWndwSize();

  protected:
    // Every opening starts the hand-over afresh: no quantity and no proceeds.
    static void clearHandOver();

    explicit SaleSheet(QSize designSize);

    // The parts, each placed from its design rectangle and bound to its handler.
    void addButtons(const QRect& ok, const QRect& cancel);
    void addCheckBox(const QRect& rect, unsigned anchors);
    void addTimer();
    void addHeading(const QRect& rect);

    buy::AnchorLayout& anchors() { return layout_; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int designHeight_;
    buy::AnchorLayout layout_;
    bool opened_ = false;
    platform::ControlArray<QPushButton> buttons_{"VerkaufButtons"};
    QCheckBox* checkBox_ = nullptr;
    QTimer* timer_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace sell
