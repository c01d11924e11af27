#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/CheckedArray.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/UpDownArrows.h"
#include "trade/buy/GoodsRows.h"
#include "trade/sell/SaleRow.h"
#include "trade/sell/SaleSheet.h"

// The all-goods sale sheet: one row per good over the stock aboard or, in Hong Kong,
// in the warehouse; either the complete amount of every good or particular amounts.
// It books nothing: OK leaves the quantities in App.Handel and sets App.au.
class VerkaufsFenster : public sell::SaleSheet, public trade::GoodsRows {
    Q_OBJECT
    Q_PROPERTY(qint64 SellAllCargo MEMBER SellAllCargo)
  public:
    // The open sheet, or a new one.
    static VerkaufsFenster& instance();
    static VerkaufsFenster* find();

    VerkaufsFenster();

    // 0 the complete amount, 1 particular amounts.
    QRadioButton& SellRadio(int64_t index) const { return radios_(index); }

    // Handlers.
    void VerkaufButtons_Action(int64_t index) override;
    void UpDownArrows1_Down(int64_t index);
    void UpDownArrows1_Up(int64_t index);
    void KaufSlider_ValueChanged(int64_t index);
    void CheckBox1_Action() override;
    void SellRadio_Action(int64_t index);
    void Timer1_Action() override;
    void Event_Open() override;

    void ZeigeWerte();
    void SetPagestep();
    void SetCargoRadio();

    // The sheet's own events, asked by name: Open, ScaleFactorChanged and the two
    // building steps.
    bool IsEventImplemented(const std::string& eventName) const;

    // The sale mode: the index of the chosen SellRadio.
    int64_t SellAllCargo = 0;

  private:
    void CreateControls();
    void createRow(int64_t good);
    void addRadio(int64_t index, const QRect& rect);
    sell::SaleRow& row(int64_t good) const;

    platform::CheckedArray<std::unique_ptr<sell::SaleRow>, 4> rows_;
    platform::ControlArray<QRadioButton> radios_{"SellRadio"};
};
