/*
 * Holds the text-size steps and the data of the three help windows, and turns a design and a
 * window size into control positions. The size steps look a size up in kTextSizes and move one
 * position; a size not in the table has no position, so it never steps. design() finds a window's
 * entry by a linear search of kDesigns. sizeForClass picks a class size and clamps it. layoutFor
 * stretches the text area by the window's difference from the design size and moves the size row
 * down by the height difference.
 */
#include "help/HelpDesign.h"

#include <algorithm>
#include <stdexcept>

#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/OriginalInstructions.h"

namespace help {

std::optional<int> sliderPosition(int64_t points) {
    const auto it = std::find(kTextSizes.begin(), kTextSizes.end(), points);
    if (it == kTextSizes.end()) return std::nullopt;
    return static_cast<int>(it - kTextSizes.begin());
}

std::optional<int64_t> sizeAt(int position) {
    if (position < 0 || position >= static_cast<int>(kTextSizes.size())) return std::nullopt;
    return kTextSizes[static_cast<std::size_t>(position)];
}

// Example: 18 is at position 2, so smaller gives sizeAt(1) = 16; 12 at position 0 stays 12, and
// 14, outside the table, stays 14.
int64_t smaller(int64_t points) {
    const std::optional<int> position = sliderPosition(points);
    if (!position || *position == 0) return points;
    return *sizeAt(*position - 1);
}

int64_t larger(int64_t points) {
    const std::optional<int> position = sliderPosition(points);
    if (!position) return points;
    // At 36, position 5, sizeAt(6) is nullopt, so value_or keeps 36.
    return sizeAt(*position + 1).value_or(points);
}

namespace {

// The size row: the small picture, the slider and the large picture.
constexpr int kSmallPictureLeft = 20;
constexpr int kSliderLeft = 45;
constexpr int kLargePictureLeft = 128;
constexpr QSize kSmallPicture{17, 15};
constexpr QSize kSlider{76, 15};
constexpr QSize kLargePicture{18, 15};

const std::array<Design, 3> kDesigns{{
    {Window::Hilfefenster,
     "Hilfefenster",
     [](std::string_view language) { return Languages::HelpQuendalText(language); },
     [] { return Hilfetexte::Hilfetext2(); },
     "System",
     {530, 450},
     {300, 300},
     {700, 760},
     {{{302, 288}, {470, 400}, {530, 450}}},
     {0, 0, 530, 403},
     415},
    {Window::HilfeOriginalFenster,
     "HilfeOriginalFenster",
     [](std::string_view language) { return Hilfetexte::Hilfebutton1(language); },
     [] { return std::string(texts::originalInstructions()); },
     "Courier",
     {450, 660},
     {300, 600},
     {700, 900},
     {{{310, 300}, {410, 600}, {450, 660}}},
     {-1, -1, 453, 609},
     625},
    {Window::HilfeGeldgeberFenster,
     "HilfeGeldgeberFenster",
     [](std::string_view language) { return Hilfetexte::Hilfebutton3(language); },
     [] { return Hilfetexte::Hilfetext3(); },
     "System",
     {534, 200},
     {300, 200},
     {800, 300},
     {{{300, 200}, {480, 200}, {534, 200}}},
     {0, 0, 534, 153},
     165},
}};

}  // namespace

const Design& design(Window window) {
    for (const Design& d : kDesigns)
        if (d.window == window) return d;
    throw std::invalid_argument("not a help window");
}

// Example: the Original Instructions window's class 0 asks for 310x300; its minimum of 300x600
// lifts that to 310x600, which its 700x900 maximum leaves alone.
std::optional<QSize> sizeForClass(const Design& design, int64_t wndwSize) {
    if (wndwSize < 0 || wndwSize > 2) return std::nullopt;
    // The smallest layout asks for less than some windows' minimum: the minimum holds.
    return design.classSizes[static_cast<std::size_t>(wndwSize)]
        .expandedTo(design.minimum)
        .boundedTo(design.maximum);
}

// Example: the hints window at 630x500 gives dw 100 and dh 50, so the text area becomes 630x453 at
// (0,0) and the size row's top moves from 415 to 465.
Layout layoutFor(const Design& design, QSize window) {
    const int dw = window.width() - design.designSize.width();
    const int dh = window.height() - design.designSize.height();
    const QRect& t = design.textArea;
    const int top = design.rowTop + dh;
    return {
        QRect(t.topLeft(), QSize(t.width() + dw, t.height() + dh)),
        QRect(QPoint(kSmallPictureLeft, top), kSmallPicture),
        QRect(QPoint(kSliderLeft, top), kSlider),
        QRect(QPoint(kLargePictureLeft, top), kLargePicture),
    };
}

}  // namespace help
