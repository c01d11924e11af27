#pragma once

#include <QPushButton>
#include <cstdint>

#include "platform/core/CheckedArray.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace buy {

// What both purchase sheets have around their amounts: OK and Cancel, the warehouse
// check box, the one-second timer, the heading, the picture, the width per
// window-size class, and the opening once the sheet is first shown.
class PurchaseSheet : public platform::Sheet {
    Q_OBJECT
  public:
    // index 0 OK, 1 Cancel.
    QPushButton& KaufButtons(int64_t index) const { return buttons_(index); }
    QCheckBox& CheckBox1() const { return *checkBox_; }
    QTimer& Timer1() const { return *timer_; }
    QLabel& StaticText1() const { return *heading_; }
    QWidget& Canvas1() const { return *canvas_; }

    virtual void Event_Open() = 0;
    virtual void KaufButtons_Action(int64_t index) = 0;
    virtual void Timer1_Action() = 0;
    void Event_ScaleFactorChanged();
    void Canvas1_ScaleFactorChanged();

    // Ticking the box buys into the warehouse, clearing it into the hold.
    void CheckBox1_Action();
    // Limits for the hold and for the warehouse.
    virtual void PlaceToShipDisplay() = 0;
    virtual void PlaceToHouseDisplay() = 0;
    void SetPlaceToWarehouse();

    // The width for App.WndwSize: 450, 580 or 630; any other class keeps the width.
    void SetWndwSize();

    // Cash left after the cost of the amount changed last.
    int64_t Restgeld = 0;
    // Room left in the hold (0) and the warehouse (1) after the chosen amounts.
    platform::CheckedArray<int64_t, 2> Restfrei;
    // The target: 0 the hold, 1 the warehouse.
    int64_t rf = 0;

  protected:
    explicit PurchaseSheet(QSize designSize);

    // The opening's first step: nothing handed over yet.
    static void clearHandOver();
    // The hold, and in Hong Kong the warehouse when the hold is exactly full (an
    // overloaded ship stays with the hold); the box is usable in Hong Kong only.
    void chooseTarget();

    // The parts, each placed from its design rectangle and bound to its handler.
    void addButtons(const QRect& ok, const QRect& cancel);
    void addCheckBox(const QRect& rect, unsigned anchors);
    void addTimer();
    void addHeading(const QRect& rect);
    void addCanvas(const QRect& rect);

    AnchorLayout& anchors() { return layout_; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int designHeight_;
    AnchorLayout layout_;
    bool opened_ = false;
    platform::ControlArray<QPushButton> buttons_{"KaufButtons"};
    QCheckBox* checkBox_ = nullptr;
    QTimer* timer_ = nullptr;
    QLabel* heading_ = nullptr;
    QWidget* canvas_ = nullptr;
};

// A centred one-line label, as the texts below an amount slider are.
QLabel* centredLabel(QWidget* parent, const QString& text, const QFont& font);

}  // namespace buy
