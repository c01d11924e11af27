#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QString>
#include <QTextEdit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/WindowSlot.h"
#include "ui/main/Fenster1Layout.h"
#include "ui/main/Fenster1MenuItems.h"
#include "ui/main/Fenster1Widgets.h"
#include "ui/main/Toolbar640.h"

class App;

// The one main game window: the firm's figures, the two-page strip with the debt line
// and the comprador's report, and the toolbar. It shows what App.Hauptfenster holds
// and changes game state only through App.
class Fenster1 : public QMainWindow {
    Q_OBJECT
  public:
    // The main window, built (and shown) on the first call.
    static Fenster1& instance();
    // The main window, or nullptr while there is none.
    static Fenster1* find();

    ~Fenster1() override;

    // Shows App.Hauptfenster: figures, date, location, overload mark, page of the
    // strip, report, title and toolbar. Changes no game state; repaints only the
    // controls whose content changed.
    void render();
    // How often render() ran.
    int64_t renderCount() const { return renderCount_; }

    // ---- Controls ----
    QGroupBox& Gruppe(int64_t index) const { return Gruppe_(index); }
    QLabel& StatistikText(int64_t index) const { return StatistikText_(index); }
    QFrame& SeparatorV(int64_t index) const { return SeparatorV_(index); }
    QLabel& Fenstertext(int64_t index) const { return Fenstertext_(index); }
    QLabel& Zahlentext(int64_t index) const { return Zahlentext_(index); }
    QFrame& SeparatorH(int64_t index) const { return SeparatorH_(index); }
    QLabel& Textwert(int64_t index) const { return Textwert_(index); }
    QLabel& SonstigerText(int64_t index) const { return SonstigerText_(index); }
    QLabel& Datum() const { return *Datum_; }
    mainwindow::PictureCanvas& Canvas2() const { return *Canvas2_; }
    QStackedWidget& PagePanel1() const { return *PagePanel1_; }
    QTextEdit& CompradorTextfield() const { return *CompradorTextfield_; }
    mainwindow::StripRectangle& Rectangle1() const { return *Rectangle1_; }
    mainwindow::PictureCanvas& Canvas1() const { return *Canvas1_; }
    Toolbar640& Toolbar6401() const { return *Toolbar6401_; }
    mainwindow::StripRectangle& BgRectangle() const { return *BgRectangle_; }
    // The toolbar button of that name ("ToolItemShip"), or nullptr.
    QAction* toolItem(const QString& name) const;
    // Every control in the order it was made.
    const std::vector<QWidget*>& controls() const { return controls_; }

    // ---- Control and toolbar events ----
    void Fenstertext_MouseUp(int64_t index);
    void CompradorTextfield_MouseUp();
    void Rectangle1_MouseUp();
    void Canvas2_Paint();
    void Toolbar6401_Action(const QString& button);
    void Toolbar6401_DropDownMenuAction(const QString& button, const QString& entry);

    // ---- Menu-bar items ----
    // One member per named item of this window's menu bar (Fenster1MenuItems.h); each
    // finds its item anew. A window without a menu bar, or an item of another class
    // than the member's, raises NilObjectException.
#define QUENDAL_MENU_ITEM(name, kind)               \
    MenuItem& name() const {                        \
        return menuItem(#name, MenuItemKind::kind); \
    }
#define QUENDAL_MENU_ITEM_ARRAY(name)     \
    MenuItem& name(int64_t index) const { \
        return menuItem(#name, index);    \
    }
    QUENDAL_FENSTER1_MENU_ITEMS(QUENDAL_MENU_ITEM, QUENDAL_MENU_ITEM_ARRAY)
#undef QUENDAL_MENU_ITEM
#undef QUENDAL_MENU_ITEM_ARRAY

    // ---- Window events ----
    void Event_MouseUp(int64_t x, int64_t y);
    void Event_Paint();
    void Event_DropObject(const std::vector<std::filesystem::path>& files);
    // Keeps the window at its place and size; a resize it causes itself does not
    // call it again.
    void SetWndwHeight();

    // The hidden corner of the content that opens the cheats window.
    static bool inHiddenCorner(int64_t x, int64_t y) {
        return x > 560 && y > 330;
    }

    QMenu* createPopupMenu() override;  // none: the toolbar cannot be hidden

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    friend class platform::WindowSlot<Fenster1>;
    Fenster1();
    static platform::WindowSlot<Fenster1>& slot();
    void Layout();
    void CreateControls();
    void Toolbar6401_Open();
    void Event_Open();

    QWidget* createControl(const mainwindow::ControlRow& row);
    // Every label and group caption in its design font, or smaller where its text would
    // not fit.
    void fitTexts();
    MenuItem& menuItem(const char* name, MenuItemKind kind) const;
    MenuItem& menuItem(const char* name, int64_t index) const;
    Menu& ownMenuBar() const;
    QWidget* parentFor(mainwindow::Parent parent) const;
    void showPage(int64_t page);
    void renderReport(const std::string& text, int64_t selStart);

    platform::ControlArray<QGroupBox> Gruppe_{"Gruppe"};
    platform::ControlArray<QLabel> StatistikText_{"StatistikText"};
    platform::ControlArray<QFrame> SeparatorV_{"SeparatorV"};
    platform::ControlArray<QLabel> Fenstertext_{"Fenstertext"};
    platform::ControlArray<QLabel> Zahlentext_{"Zahlentext"};
    platform::ControlArray<QFrame> SeparatorH_{"SeparatorH"};
    platform::ControlArray<QLabel> Textwert_{"Textwert"};
    platform::ControlArray<QLabel> SonstigerText_{"SonstigerText"};
    QLabel* Datum_ = nullptr;
    mainwindow::PictureCanvas* Canvas2_ = nullptr;
    QStackedWidget* PagePanel1_ = nullptr;
    QTextEdit* CompradorTextfield_ = nullptr;
    mainwindow::StripRectangle* Rectangle1_ = nullptr;
    mainwindow::PictureCanvas* Canvas1_ = nullptr;
    Toolbar640* Toolbar6401_ = nullptr;
    mainwindow::StripRectangle* BgRectangle_ = nullptr;

    mainwindow::ContentArea* content_ = nullptr;
    std::vector<QWidget*> controls_;
    std::string shownReport_;
    QString firmName_;  // whole; the label may show it cut
    int64_t shownSelStart_ = -1;
    bool settingHeight_ = false;
    int64_t renderCount_ = 0;
};
