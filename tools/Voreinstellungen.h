#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <array>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "tools/PreferencesRules.h"
#include "ui/main/ToolbarPrefs.h"

// The preferences window: "Game settings" and "Firm name" pages switched by its
// toolbar. OK writes the settings back and saves the preferences, Cancel (also Escape)
// forgets them; both close and refresh the main window. The close box does neither.
class Voreinstellungen : public platform::Sheet {
    Q_OBJECT
  public:
    // The open window, or a new one (loaded from the game state).
    static Voreinstellungen& instance();
    static Voreinstellungen* find();

    Voreinstellungen();

    QPushButton& PrefButtons(int64_t index) const { return prefButtons_(index); }
    QStackedWidget& PagePanel1() const { return *pagePanel1_; }
    QCheckBox& CheckBox1(int64_t index) const { return checkBox1_(index); }
    QLineEdit& EditField1() const { return *editField1_; }
    QLabel& FirmnameField(int64_t index) const { return firmnameField_(index); }
    QLabel& GamesettingsStaticText(int64_t index) const { return gamesettings_(index); }
    QComboBox& PopupMenu1() const { return *popupMenu1_; }
    ToolbarPrefs& ToolbarPrefs1() const { return *toolbarPrefs1_; }

    void PrefButtons_Action(int64_t index);
    void EditField1_TextChange();
    void PopupMenu1_Change();
    void ToolbarPrefs1_Action(const QString& item);
    void Event_Open();
    void SetWndwSize();
    void SetToolbaritemMethod();

    // The content below the toolbar, at the working width and each page's height.
    static constexpr int kWorkingWidth = 505;
    static constexpr std::array<int64_t, 2> kPageHeights{185, 143};

    // What the window holds while open.
    const tools::PreferencesDraft& draft() const { return draft_; }

  protected:
    void pressCloseBox() override { close(); }

  private:
    void buildControls();
    void showPage(int page, bool pressGame, bool pressFirm);
    void setContentHeight(int64_t height);

    platform::ControlArray<QPushButton> prefButtons_{"PrefButtons"};
    QStackedWidget* pagePanel1_ = nullptr;
    platform::ControlArray<QCheckBox> checkBox1_{"CheckBox1"};
    QLineEdit* editField1_ = nullptr;
    platform::ControlArray<QLabel> firmnameField_{"FirmnameField"};
    platform::ControlArray<QLabel> gamesettings_{"GamesettingsStaticText"};
    QComboBox* popupMenu1_ = nullptr;
    ToolbarPrefs* toolbarPrefs1_ = nullptr;
    QWidget* content_ = nullptr;

    tools::PreferencesDraft draft_;
    std::array<int64_t, 2> WndwHeight{};
};
