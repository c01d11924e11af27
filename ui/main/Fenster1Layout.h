#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QRect>
#include <QString>

// The main window's controls as data: one row per control in creation order (later
// rows lie above earlier ones). Places are in the window's content coordinates, also
// for controls inside a group box or on a page of the strip; the window turns them
// into parent coordinates when it builds the control.
namespace mainwindow {

enum class Kind {
    GroupBox,
    Label,
    SeparatorV,
    SeparatorH,
    Canvas,
    PagePanel,
    TextArea,
    Rectangle,
    Toolbar,
};

enum class Parent { Window, Gruppe0, Gruppe1, Gruppe2, Page0, Page1, Rectangle1 };

enum class Align { Default, Center, Right };

using TextSource = std::string (*)(std::string_view language);

struct ControlRow {
    const char* set;  // the array's name, or the single control's name
    int64_t index;    // -1 for a single control
    Kind kind;
    Parent parent;
    QRect rect;  // window coordinates; empty for the toolbar
    int fontSize;
    bool bold;
    Align align;
    bool multiline;
    TextSource caption;      // text constant at creation, or nullptr
    const char* designText;  // fixed text at creation, or nullptr
    const char* picture;     // canvas picture, or nullptr
    int32_t colour;          // 0xRRGGBB of a label's text, a text area's background or a
                             // rectangle; kNoColour: none
};

// The 46 controls, in creation order.
const std::vector<ControlRow>& controlTable();

// "Zahlentext(3)" for an array member, the plain name for a single control.
QString controlName(const ControlRow& row);

// The goods' names in goods order, one per line (CR between, none after the last).
std::string goodsList(std::string_view language = {});

inline constexpr int32_t kNoColour = -1;
inline constexpr int kContentWidth = 595;
inline constexpr int kContentHeight = 374;

}  // namespace mainwindow
