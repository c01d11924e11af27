#pragma once

#include <array>
#include <cstdint>

#include <QRect>
#include <QSize>

// The encounter window's make-up for each size class: its size and every control's
// place in window content coordinates (controls inside GroupBox1 too), with what
// differs between the 640, 1024 and 1600 layouts. The fleet's sea and slots are the
// engine's (Piratenmodul::fleetLayout).
namespace pirates {

struct EncounterLayout {
    const char* windowName;  // the window's objectName and Window enumerator name
    QSize window;
    QRect piratenCanvas;  // PiratenCanvas(0)
    const char* emblem;   // its backdrop picture
    QRect groupBox1;
    std::array<QRect, 3> piratenButton;  // 0 Fight, 1 Run Away, 2 Throw Cargo
    std::array<QRect, 3> piratentext;    // 0 ship count, 1 orders line, 2 cannons
    QRect progressWheel1;
    QRect separator1;
    std::array<QRect, 2> seaworth;  // 0 caption, 1 the condition
    QRect textArea1;
    bool smallReportFont;  // TextArea1 in the small system font
    bool reportScrollBar;  // TextArea1 has a vertical scroll bar
    QRect plusLabel;
    int plusFontSize;  // points
    QRect pushButton1;
    bool pushButtonBeforePlus;  // creation order of the last two controls
};

// The layout of a size class 0, 1 or 2; another raises OutOfBoundsException.
const EncounterLayout& encounterLayout(int64_t wndwSize);

}  // namespace pirates
