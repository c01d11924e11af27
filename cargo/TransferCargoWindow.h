#pragma once

#include <cstdint>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/UpDownArrows.h"
#include "trade/buy/AnchorLayout.h"

// The cargo transfer wizard: on page 0 the direction (0 from the Hong Kong warehouse to
// the ship, 1 from the ship to the warehouse), on page 1 the good, on page 2 the
// amount. The direction and the good go to App.TransferDirection and App.ToDealWith as
// they are chosen; OK hands the amount to App.TransferMethod, which moves it. Opened
// for one good (App.transcargo) the goods page is skipped.
class TransferCargoWindow : public platform::Sheet {
    Q_OBJECT
  public:
    // The open wizard, or a new one.
    static TransferCargoWindow& instance();
    static TransferCargoWindow* find();

    TransferCargoWindow();

    // 0 Cancel, 1 OK, 2 "Next…", 3 "<-".
    QPushButton& TransferButtons(int64_t index) const { return TransferButtons_(index); }
    QStackedWidget& PagePanel1() const { return *PagePanel1_; }
    QRadioButton& TransferRadio(int64_t index) const { return TransferRadio_(index); }
    QGroupBox& TransferGruppe() const { return *TransferGruppe_; }
    platform::AmountSlider& TransferSlider() const { return *TransferSlider_; }
    QLabel& TransferText() const { return *TransferText_; }
    QLabel& LinkeSpalte() const { return *LinkeSpalte_; }
    QLabel& RechteSpalte() const { return *RechteSpalte_; }
    platform::UpDownArrows& UpDownArrows1() const { return *UpDownArrows1_; }
    QRadioButton& MerchandiseRadio(int64_t index) const { return MerchandiseRadio_(index); }
    QLabel& StaticText1() const { return *StaticText1_; }

    // Handlers; the index is the member's that raised the event.
    void TransferButtons_Action(int64_t index);
    void TransferRadio_Action(int64_t index);
    void TransferSlider_ValueChanged();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    void MerchandiseRadio_Action(int64_t index);
    void Event_Open();
    void Event_ScaleFactorChanged();

    void VersteckeNuller();
    void ZeigeAlles();
    void ZeigeAllesBeimVerschieben();
    void SetPagestep();
    void DisplayPgPanelBtns();
    void SetMerchandiseRadio();
    void SetWndwSize();

    // The warehouse's free room at opening, and what would remain of it.
    int64_t frei = 0;
    int64_t RestFrei = 0;
    // The amount chosen.
    int64_t GesamtVerschieben = 0;
    // The limit towards the ship, as the amount page was last prepared.
    int64_t Transfervalue = 0;
    // The free hold less the amount.
    int64_t Nochfrei = 0;

    // The amount page's limit as computed: the slider's maximum, or below 0 on an
    // overloaded ship or an overfull warehouse, when the slider holds 0 to 0.
    int64_t limit() const { return limit_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();
    void bindHandlers();
    // Sets the limit: the slider's range, the right label and the page step.
    void setLimit(int64_t limit);
    // Sets the amount as code does; a change runs the slider's handler.
    void setAmount(int64_t amount);
    // The amount moved: the text and what follows the amount.
    void followAmount();
    void arrowStep(int64_t step);

    trade::AnchorLayout anchors_;
    bool opened_ = false;
    int64_t limit_ = 0;

    platform::ControlArray<QPushButton> TransferButtons_{"TransferButtons"};
    platform::ControlArray<QRadioButton> TransferRadio_{"TransferRadio"};
    platform::ControlArray<QRadioButton> MerchandiseRadio_{"MerchandiseRadio"};
    QStackedWidget* PagePanel1_ = nullptr;
    QGroupBox* TransferGruppe_ = nullptr;
    platform::AmountSlider* TransferSlider_ = nullptr;
    QLabel* TransferText_ = nullptr;
    QLabel* LinkeSpalte_ = nullptr;
    QLabel* RechteSpalte_ = nullptr;
    platform::UpDownArrows* UpDownArrows1_ = nullptr;
    QLabel* StaticText1_ = nullptr;
};
