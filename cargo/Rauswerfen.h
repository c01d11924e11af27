#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <QPushButton>

#include "cargo/JettisonRules.h"
#include "trade/buy/GoodsRows.h"
#include "trade/buy/TradeSheet.h"
#include "trade/sell/SaleRow.h"

// The jettison dialog of a pirate encounter: per good the amount of the cargo aboard
// to throw overboard, or the whole cargo at once. OK lowers the cargo aboard itself;
// OK and Cancel alike let the encounter engine weigh the ship anew, and the encounter
// window then tries to escape. Shown modally within the open encounter window.
class Rauswerfen : public trade::TradeSheet, public trade::GoodsRows {
    Q_OBJECT
  public:
    // The open dialog, or a new one.
    static Rauswerfen& instance();
    static Rauswerfen* find();

    // parent: the encounter window; nullptr the main window.
    explicit Rauswerfen(QWidget* parent = nullptr);

    // 0 OK, 1 Cancel.
    QPushButton& VerkaufButtons(int64_t index) const { return button(index); }
    QWidget& Canvas1() const { return *canvas_; }

    // Handlers; the index is the good's row.
    void VerkaufButtons_Action(int64_t index);
    void KaufSlider_ValueChanged(int64_t index);
    void UpDownArrows1_Down(int64_t index);
    void UpDownArrows1_Up(int64_t index);
    void CheckBox1_Action() override;
    void Canvas1_ScaleFactorChanged();
    void Event_Open() override;

    void SetPagestep();
    void VersteckeNuller();

    // The units of each good to throw overboard, kept equal to its row's slider.
    cargo::Amounts Auswahl;
    // The whole cargo goes, whatever the rows say.
    bool AtOnce = false;

  protected:
    void buttonAction(int64_t index) override { VerkaufButtons_Action(index); }
    void screenChanged() override;

  private:
    void CreateControls();
    void createRow(int64_t good);
    sell::SaleRow& row(int64_t good) const;

    std::array<std::unique_ptr<sell::SaleRow>, 4> rows_;
    QWidget* canvas_ = nullptr;
};
