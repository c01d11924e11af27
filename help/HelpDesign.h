#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Shell.h"

// The three help windows share one design and differ only in the data below: title,
// text, font, sizes and the place of the text area. The text-size rules live here
// too, apart from the widgets.
namespace help {

// ---- The shared text size (App.ShTsize), in points ----

// The sizes by position of the size slider, 0 to 5.
inline constexpr std::array<int64_t, 6> kTextSizes{12, 16, 18, 24, 30, 36};

// The slider position of a size, or nullopt for a size outside the table.
std::optional<int> sliderPosition(int64_t points);
// The size at a slider position, or nullopt for a position outside the table.
std::optional<int64_t> sizeAt(int position);
// One step down or up the table; a size at the end or outside the table stays.
int64_t smaller(int64_t points);
int64_t larger(int64_t points);

// ---- The windows ----

struct Design {
    Window window;
    const char* name;  // the window's objectName
    std::string (*title)(std::string_view language);
    std::string (*text)();
    const char* fontFamily;  // "System" or "Courier"
    QSize designSize, minimum, maximum;
    std::array<QSize, 3> classSizes;  // by App.WndwSize 0, 1, 2
    QRect textArea;                   // Hilfefenstertext at the design size
    int rowTop;                       // the size row at the design size
};

// The hints, "Original Instructions" and "Money Lender Bug" windows.
inline constexpr std::array<Window, 3> kHelpWindows{
    Window::Hilfefenster, Window::HilfeOriginalFenster, Window::HilfeGeldgeberFenster};

// The design of a help window; any other window raises std::invalid_argument.
const Design& design(Window window);

// The size a size class gives the window, held within its minimum and maximum; nullopt
// for a class other than 0, 1 and 2 (the window keeps its size).
std::optional<QSize> sizeForClass(const Design& design, int64_t wndwSize);

// Where the controls stand in a window of that size: the text area keeps its distance to
// all four edges, the size row its place at the lower left.
struct Layout {
    QRect text, smallPicture, slider, largePicture;
};
Layout layoutFor(const Design& design, QSize window);

}  // namespace help
