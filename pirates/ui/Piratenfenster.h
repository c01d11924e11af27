#pragma once

#include <cstdint>
#include <string>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "pirates/engine/EncounterView.h"
#include "pirates/ui/EncounterLayout.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/ProgressWheel.h"
#include "platform/widgets/Sheet.h"
#include "shell/PictureCanvas.h"

// The pirate encounter window, one class for the three size classes (Piratenfenster,
// Piratenfenster1024, Piratenfenster1600 by App.WndwSize 0, 1, 2), each with one
// instance at a time. It only shows: its handlers forward to the encounter engine
// (Piratenmodul), which writes the window through EncounterView while it is open.
//
// It has no close box and no default or cancel button: Return, Escape and the
// window manager's close do nothing. Only the engine, the order handler and the
// timer close it; closing stops the timer at once and runs Piratenmodul::Event_Close.
// The window is deleted only once none of its handlers (nor its opening) still runs,
// even when it closed inside a message box of one of them.
class Piratenfenster : public platform::Sheet, public EncounterView {
    Q_OBJECT
  public:
    explicit Piratenfenster(int64_t wndwSize);

    // The open window of the size class, or a new one (built, not yet opened).
    static Piratenfenster& instance(int64_t wndwSize);
    // The window of the size class until it closes, or nullptr; never creates one.
    static Piratenfenster* find(int64_t wndwSize);

    // A new encounter: builds the window, runs its opening, and returns it to be
    // shown, or nullptr when the opening closed it (the ship lost, a failure).
    static Piratenfenster* open(int64_t wndwSize);
    // open(), then shown modally within the main window until it closes.
    static void showEncounter(int64_t wndwSize);

    int64_t wndwSize() const { return wndwSize_; }
    // From construction until closed.
    bool isOpen() const { return !closed_; }

    // ---- Controls ----
    shell::PictureCanvas& PiratenCanvas(int64_t index) const { return canvases_(index); }
    QGroupBox& GroupBox1() const;
    QPushButton& PiratenButton(int64_t index) const { return buttons_(index); }
    QLabel& Piratentext(int64_t index) const { return piratentext_(index); }
    platform::ProgressWheel& ProgressWheel1() const;
    QFrame& Separator1() const;
    QLabel& Seaworth(int64_t index) const { return seaworth_(index); }
    QTimer& Timer1() const;
    QTextEdit& TextArea1() const;
    QLabel& PlusLabel() const;
    QPushButton& pushButton1() const;

    // ---- Handlers ----
    void PiratenButton_Action(int64_t index);
    void Timer1_Action();
    void pushButton1_Action();
    void TextArea1_Open();
    void Event_Paint(QPainter& g);
    void Event_ScaleFactorChanged();
    void PiratenCanvas_ScaleFactorChanged(shell::PictureCanvas& canvas);

    // ---- The engine's operations from the window ----
    // Each calls the engine's operation of the same purpose; the Fight order and the
    // removal of fleeing ships then ask for a repaint. The window's own handlers call
    // the engine directly.
    void FightMethode();
    void PiratenAnzahlMeldung();
    void Piratenschiessen();
    void aktualisierung();
    void TryEscapingMethode();
    void BeladungErmitteln();
    void HidingPiratesMethode();

    // ---- EncounterView ----
    void setTitle(const std::string& text) override;
    void setPiratentext(int64_t index, const std::string& text) override;
    void setSeaworth(int64_t index, const std::string& text) override;
    std::string textArea1() const override { return report_; }
    void setTextArea1(const std::string& text) override;
    void setPiratenButtonEnabled(int64_t index, bool enabled) override;
    std::string piratenButtonCaption(int64_t index) const override;
    void setProgressWheel1Visible(bool visible) override;
    void setPlusLabelVisible(bool visible) override;
    void requestRepaint() override;
    void close() override;

    // Every way the dialog closes runs the closing steps first.
    void done(int result) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void Event_Open();
    void closing();
    void setReportBackground(const QColor& colour);
    static void setLine(QLabel& label, const std::string& text);
    template <typename T>
    T& control(T* pointer, const char* name) const;

    const int64_t wndwSize_;
    const pirates::EncounterLayout& layout_;
    platform::ControlArray<shell::PictureCanvas> canvases_{"PiratenCanvas"};
    platform::ControlArray<QPushButton> buttons_{"PiratenButton"};
    platform::ControlArray<QLabel> piratentext_{"Piratentext"};
    platform::ControlArray<QLabel> seaworth_{"Seaworth"};
    QGroupBox* groupBox1_ = nullptr;
    platform::ProgressWheel* progressWheel1_ = nullptr;
    QFrame* separator1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTextEdit* textArea1_ = nullptr;
    QLabel* plusLabel_ = nullptr;
    QPushButton* pushButton1_ = nullptr;

    std::string report_;  // TextArea1's text as the engine wrote it (CR between lines)
    bool closed_ = false;
};

namespace pirates {

// The open encounter window of any size class, or nullptr: the parent of windows
// shown modally within it (the jettison dialog).
QWidget* openEncounterWindow();

}  // namespace pirates
