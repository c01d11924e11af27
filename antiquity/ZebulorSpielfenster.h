#pragma once

#include <array>

#include "antiquity/ZebulorSheet.h"

class QGroupBox;

// The play window: a sheet on the main window for the whole reign, with the servant's
// four report lines and one button that plays half a year (zebulor::halfYearPress).
// Shown without waiting; it closes itself when the reign ends.
class ZebulorSpielfenster : public antiquity::ZebulorWindow<ZebulorSpielfenster> {
    Q_OBJECT
  public:
    ZebulorSpielfenster();

    // A new play window for a new reign, shown within the main window.
    static void showNew();

    QPushButton& PushButton1() const { return *button_; }
    QGroupBox& GroupBox1() const { return *group_; }
    QLabel& StaticText(int i) const { return *lines_.at(static_cast<size_t>(i - 1)); }

    // Refreshes the report lines from App.
    void Aktualisierung();
    void PushButton1_Action();

  private:
    void Event_Open();

    QPushButton* button_ = nullptr;
    QGroupBox* group_ = nullptr;
    std::array<QLabel*, 4> lines_{};
};
