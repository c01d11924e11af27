#pragma once

#include <QPushButton>
#include <cstdint>
#include <string>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace trade {

// The words that tell a purchase sheet from a sale sheet.
struct SheetWords {
    std::string title;
    const char* buttonArray;  // the name of the OK/Cancel control array
    std::string checkBox;
    std::string heading;
};

// What every trade sheet has around its amounts: the title, OK and Cancel, the
// warehouse check box, the one-second timer, the question at the top, the width per
// window-size class, and the opening once the sheet is first shown.
class TradeSheet : public platform::Sheet {
    Q_OBJECT
  public:
    QCheckBox& CheckBox1() const { return *checkBox_; }
    QTimer& Timer1() const { return *timer_; }
    QLabel& StaticText1() const { return *heading_; }

    virtual void Event_Open() = 0;
    virtual void CheckBox1_Action() = 0;
    // Ticks of the timer that addTimer() starts; a sheet without one has none.
    virtual void Timer1_Action() {}
    virtual void Event_ScaleFactorChanged();

    // The width for App.WndwSize: 450, 580 or 630; any other class keeps the width.
    void SetWndwSize();

  protected:
    // parent nullptr: the main window.
    TradeSheet(QSize designSize, const SheetWords& words, QWidget* parent = nullptr);

    // Every opening starts the hand-over afresh: no quantity and no proceeds.
    static void clearHandOver();

    // index 0 OK, 1 Cancel.
    QPushButton& button(int64_t index) const { return buttons_(index); }
    virtual void buttonAction(int64_t index) = 0;
    // A move to another screen; sheets with a picture repaint it as well.
    virtual void screenChanged() { Event_ScaleFactorChanged(); }

    // The parts, each placed from its design rectangle and bound to its handler.
    void addButtons(const QRect& ok, const QRect& cancel);
    void addCheckBox(const QRect& rect, unsigned anchors);
    void addTimer();
    void addHeading(const QRect& rect);
    QWidget* addCanvas(const QRect& rect);

    AnchorLayout& anchors() { return layout_; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int designHeight_;
    AnchorLayout layout_;
    bool opened_ = false;
    platform::ControlArray<QPushButton> buttons_;
    std::string checkBoxText_;
    std::string headingText_;
    QCheckBox* checkBox_ = nullptr;
    QTimer* timer_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace trade
