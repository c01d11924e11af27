#pragma once

#include <functional>

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QSize>

// The base of every sheet and modal window: a QDialog of fixed content size, attached
// to the main window when one is registered and run window-modal with exec().
//
// Keys and closing, as on the original desktop:
// - Return and Enter press only the button named default (setDefaultButton); with
//   none they do nothing. With the Option key (Shift or Alt, DesktopQueries.h) they
//   press it too, since window managers often take Alt+click for themselves: the
//   handler then finds platform::optionKeyDown() true, as an Option-click would, even
//   when the key was let go before Return was handled.
//   The sheet takes these keys before its focused control (a text editor of several
//   lines excepted), whatever the desktop style lets that control do with them.
// - Escape and the window manager's close press the button named cancel
//   (setCancelButton); with none they are ignored. A window may give the close
//   box a rule of its own (pressCloseBox()).
// - A window that needs other rules overrides pressDefault() and pressCancel().
// - No push button is an auto-default button, so focus never moves the default.
// Code that closes the sheet (close(), accept(), reject(), done()) always closes it.
// Who has the keyboard as a sheet opens and closes: KeyboardFocus.h.
//
// Placement: a sheet of the main window stands centred on it horizontally with its
// frame's top at the top of the main window's content (below the toolbar), at every
// showing and whenever its size changes, whatever its size class (sheetPosition), until
// the player drags it elsewhere: then it keeps the player's place; on a screen too small
// for that it is moved up or aside into the screen's available area.
namespace platform {

// Where the content of a sheet this wide stands on the window, in screen coordinates:
// centred on the window's content, and its title bar of that height just below the top
// of the window's content (a main window's central widget).
QPoint sheetPosition(const QWidget* window, int sheetWidth, int titleHeight);

class Sheet : public QDialog {
    Q_OBJECT
  public:
    // parent nullptr means the registered main window (or none).
    explicit Sheet(QSize contentSize, QWidget* parent = nullptr);

    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    QPushButton* defaultButton() const { return default_.data(); }
    QPushButton* cancelButton() const { return cancel_.data(); }

    // Shows the sheet window-modally (application-modal without a parent) and returns
    // when it has closed. A sheet held by a WindowSlot may already be deleted then:
    // touch nothing of it afterwards; read the results from the game state.
    void showModal();
    // Shows the sheet window-modally (application-modal without a parent) and returns at
    // once: the sheet blocks its parent while the caller goes on.
    void showWithin();
    // Shows the sheet application-modally and returns when it has closed.
    void showApplicationModal();

  protected:
    // Return/Enter (also with the Option key): press the default button when it is enabled and
    // not hidden.
    virtual void pressDefault();
    // Escape and the window manager's close: press the cancel button likewise.
    virtual void pressCancel();
    // The window manager's close alone; pressCancel() unless a window closes
    // otherwise (a sheet without a cancel button that still closes from its box).
    virtual void pressCloseBox();
    // Runs the press after this event, unless the sheet has closed or hidden meanwhile
    // (the player's OK in the same pass): a closed sheet is never pressed again.
    void pressLaterWhileOpen(std::function<void()> press);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pressDefaultForKey(QKeyEvent* event);
    static void press(QPushButton* button);
    void clearAutoDefaults();
    void placeOnParent();

    QPointer<QPushButton> default_;
    QPointer<QPushButton> cancel_;
    bool placedFramed_ = false;
    QPoint placedAt_;             // where placeOnParent put it last
    bool movedByPlayer_ = false;  // dragged elsewhere since it showed
};

}  // namespace platform
