#pragma once

#include <QWidget>
#include <cstdint>

#include "engine/Shell.h"
#include "help/HelpDesign.h"
#include "help/SizeCanvas.h"
#include "platform/widgets/ControlArray.h"

class QPlainTextEdit;
class QSlider;

// A help window: a floating, resizable window with a read-only text and a text-size
// row (small picture, slider, large picture) at its foot. One class serves the hints,
// the "Original Instructions" and the "Money Lender Bug" windows, each after its own
// design. The windows have no parent, so a sheet open on the main window never blocks
// them. All help windows show the one text size App.ShTsize.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const help::Design& design);

    // The open window of that kind, or a new one, which opens: it takes its size from
    // App.WndwSize and its text size from App.ShTsize and shows itself.
    static HelpWindow& instance(Window window);
    // The open window of that kind or nullptr; never creates one.
    static HelpWindow* find(Window window);
    // The Help and Window menus: shows the window, creating it when none is open, and
    // brings it to the front; an open window keeps its size, text and text size.
    static void showShared(Window window);

    const help::Design& design() const { return design_; }

    QPlainTextEdit& Hilfefenstertext() const { return *text_; }
    help::SizeCanvas& SizeCanvas(int64_t index) const { return pictures_(index); }
    QSlider& Slider1() const { return *slider_; }

    void Event_Open();
    // The window's size for App.WndwSize.
    void SetWndwSize();
    // Shows App.ShTsize on the slider and in the text; a size outside the table
    // becomes 12, in App.ShTsize as well.
    void SetLbFontSizeMethod();

    // The player moved the slider.
    void Slider1_ValueChanged();
    // A press on picture 0 (one size smaller) or 1 (one size larger).
    bool SizeCanvas_MouseDown(int64_t index);
    void SizeCanvas_ScaleFactorChanged(int64_t index);
    void Event_ScaleFactorChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();
    void applyLayout();

    const help::Design& design_;
    QPlainTextEdit* text_ = nullptr;
    platform::ControlArray<help::SizeCanvas> pictures_{"SizeCanvas"};
    QSlider* slider_ = nullptr;
};
