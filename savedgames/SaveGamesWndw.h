#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QLabel>
#include <QPushButton>

#include "platform/core/CheckedArray.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/SegmentedButton.h"
#include "platform/widgets/Sheet.h"
#include "savedgames/SlotControls.h"

class QPainter;

// The saved-games browser: six slots of the chosen folder as tiles with a name field
// each. In Save mode the command button writes the running game into the selected slot
// and the sheet stays open; in Load mode it loads the selected slot's game and closes.
// The mode is fixed when the sheet opens. Cancel (also Escape and the window manager's
// close) leaves, and brings the new-game window back while no game exists.
class SaveGamesWndw : public platform::Sheet {
    Q_OBJECT
  public:
    enum class Mode { Save, Load };

    SaveGamesWndw();

    // The open browser, or a new one.
    static SaveGamesWndw& instance();
    // The open browser or nullptr.
    static SaveGamesWndw* find();

    Mode mode() const { return mode_; }

    // ---- Controls ----
    QPushButton& SaveGameBtn(int64_t index) const { return buttons_(index); }
    QLabel& Label1(int64_t index) const { return labels_(index); }
    savedgames::SlotTile& Canvas(int64_t slot) const;
    savedgames::SgField& SgField(int64_t index) const { return fields_(index); }
    platform::SegmentedButton& SegmentedButton1() const { return *folders_; }

    // ---- Handlers ----
    void SaveGameBtn_Action(int64_t index);
    void Canvas_MouseDown(int64_t slot);
    void Canvas_GotFocus(int64_t slot);
    void Canvas_MouseEnter(int64_t slot);
    void Canvas_ScaleFactorChanged(int64_t slot);
    void Canvas_Paint(int64_t slot, QPainter& g);
    bool SgField_MouseDown(int64_t index) const;
    void SgField_MouseUp(int64_t index);
    void SgField_GotFocus(int64_t index);
    void SgField_TextChange(int64_t index);
    void SegmentedButton1_Open();
    void SegmentedButton1_Pressed(int64_t segment);
    void Event_ScaleFactorChanged();

    // ---- Methods ----
    void SetWndwSize();
    void SetCanvasMethod();
    void SetSavedGamesMethod();
    bool SaveGameNowMethod();
    void LoadGameNowMethod();
    void SetGameStateFeldMethod();
    // The slot's description as its tile paints it (sets Thisis and GameStateText).
    savedgames::TileText tileText(int64_t slot);

    // ---- Properties ----
    int64_t PrefsSelectedSlot = 0;
    int64_t CountGames = 0;
    platform::CheckedArray<std::string, 6> PrefsNameDerFirma;
    platform::CheckedArray<int64_t, 6> PrefsNeuerOrt{};
    platform::CheckedArray<int64_t, 6> PrefsShipStatus{};
    platform::CheckedArray<int64_t, 6> PrefsYear{};
    platform::CheckedArray<int64_t, 6> PrefsMonth{};
    int64_t PrefsPathtoSavedGmsVar = 0;
    bool WirdGeoeffnet = false;
    std::string GameStateText;
    int64_t Thisis = 0;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    void Event_Open();
    void leave();
    void select(int64_t slot);
    void setFieldText(int64_t index, const std::string& text);
    void showMonthMessages();
    void repaintTilesIfChanged();

    Mode mode_ = Mode::Load;
    platform::ControlArray<QPushButton> buttons_{"SaveGameBtn"};
    platform::ControlArray<QLabel> labels_{"Label1"};
    platform::ControlArray<savedgames::SgField> fields_{"SgField"};
    std::array<savedgames::SlotTile*, 6> tiles_{};
    platform::SegmentedButton* folders_ = nullptr;
    // Which slot files the last scan found present and readable.
    std::array<bool, 6> loadable_{};
    // Slots whose month has no name and were reported while the sheet is open.
    std::array<bool, 6> monthReported_{};
    // What the tiles showed when last asked to repaint; the scan bumps the generation.
    uint64_t scanGeneration_ = 0;
    QString shownState_;
    bool inTextChange_ = false;
};
