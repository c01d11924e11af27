#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QRect>
#include <QSize>
#include <Qt>

// The moneylender's sheets as data: one row per control in creation order, with places
// in the window's content coordinates (also inside the group box) at the design width,
// and the window edges each control keeps its distance to.
namespace moneylender {

enum class Kind {
    Button,
    GroupBox,
    Radio,
    Slider,
    Separator,
    Label,      // one line
    Heading,    // one line, bold
    Paragraph,  // several lines
    Note,       // several lines in the small system font
    Arrows,
    EditField,
    CheckBox,
    Canvas,  // the design text names the picture
};

using TextSource = std::string (*)(std::string_view language);

struct ControlRow {
    const char* set;  // the array's name, or the single control's name
    int64_t index;    // -1 for a single control
    Kind kind;
    QRect rect;
    unsigned anchors;        // trade::Anchor flags
    TextSource caption;      // text constant set at creation, or nullptr
    const char* designText;  // fixed text at creation, or nullptr
    Qt::Alignment align;     // one-line labels only
};

struct SheetLayout {
    TextSource title;
    QSize design;
    // The width for App.WndwSize 0, 1 and 2; any other class keeps the design width.
    std::array<int, 3> widths;
    std::vector<ControlRow> controls;
    // Keyboard focus order, by control name.
    std::vector<const char*> focusOrder;
};

// ElderMorrekFenster1Slider: the loan typed, the repayment by slider.
const SheetLayout& typedLoanLayout();
// ElderMorrekFenster2Slider: both by slider.
const SheetLayout& allSliderLayout();
// ElderMorrekBorrowTextWndw: a loan typed.
const SheetLayout& borrowTextLayout();
// ElderMorrekBorrowSliderWndw and ElderMorrekRepaySliderWndw: one amount by slider,
// under the prompt of the business.
const SheetLayout& borrowSliderLayout();
const SheetLayout& repaySliderLayout();
// Donatewindow: Sarokin's demand, with Elder Morrek's offer below the fold.
const SheetLayout& donationLayout();

}  // namespace moneylender
