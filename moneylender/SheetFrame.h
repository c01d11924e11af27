#pragma once

#include <cstdint>

#include <QPushButton>
#include <QString>

#include "moneylender/MoneylenderLayout.h"
#include "platform/core/Failures.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

// What every sheet of the moneylender's folder shares: built from one layout table,
// titled when built, without close, minimise or zoom button; the controls in the system
// font (headings bold, notes small) placed by their anchors as the width changes; the
// width per window-size class; the opening once the sheet is first shown; a repaint
// when the sheet moves to a screen of another scale. A sheet's push buttons form one
// control array.
namespace moneylender {

class SheetFrame : public platform::Sheet {
    Q_OBJECT
  public:
    virtual void Event_Open() = 0;
    virtual void Event_ScaleFactorChanged();

    // The width for App.WndwSize; any other class keeps the width. The height stays.
    void SetWndwSize();

  protected:
    explicit SheetFrame(const SheetLayout& layout);

    // Builds the table's controls in order; called by the constructor of the sheet
    // class, so that members of its own control arrays reach adopt(). Push buttons join
    // buttons(), single controls are named and kept by the window.
    void CreateControls();
    // Takes a member of one of the sheet's own control arrays (not the buttons).
    virtual void adopt(const ControlRow& row, QWidget* control);

    platform::ControlArray<QPushButton>& buttons() { return buttons_; }
    const platform::ControlArray<QPushButton>& buttons() const { return buttons_; }

    // A single control by name; NilObjectException when the sheet has none.
    template <typename T>
    T& single(const char* name) const {
        if (T* control = findChild<T*>(QString::fromLatin1(name))) return *control;
        throw platform::NilObjectException(std::string(name) + " does not exist");
    }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const SheetLayout& layout_;
    trade::AnchorLayout anchors_;
    platform::ControlArray<QPushButton> buttons_;
    bool opened_ = false;
};

}  // namespace moneylender
