#pragma once

#include <QPushButton>
#include <cstdint>
#include <optional>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

namespace bank {

// What the three bank sheets share: the title "Visit Bank" and no title-bar buttons,
// OK and Cancel in the array BankButtons (1 OK, 0 Cancel), the firm's picture, the
// controls placed by their anchors as the width changes, and the end of every visit:
// OK books, then either button closes the sheet and refreshes the main window.
class BankSheet : public platform::Sheet {
    Q_OBJECT
  public:
    QPushButton& BankButtons(int64_t index) const { return buttons_(index); }
    QWidget& Canvas1() const { return *canvas_; }

    void BankButtons_Action(int64_t index);
    void Event_ScaleFactorChanged();
    void Canvas1_ScaleFactorChanged();

  protected:
    // name: the sheet's row in the frame table (shell/WindowFrames.cpp).
    BankSheet(QSize designSize, const char* name);

    // OK's booking of the amount chosen.
    virtual void bookChosenAmount() = 0;

    // The parts every bank sheet has, each placed from its design rectangle.
    void addButtons(const QRect& ok, const QRect& cancel);
    void addCanvas(const QRect& rect);
    trade::AnchorLayout& anchors() { return layout_; }

    // The width for the window-size class; nothing keeps the width it has.
    void setWidth(std::optional<int> width);

    void resizeEvent(QResizeEvent* event) override;

  private:
    int designHeight_;
    trade::AnchorLayout layout_;
    platform::ControlArray<QPushButton> buttons_{"BankButtons"};
    QWidget* canvas_ = nullptr;
};

}  // namespace bank
