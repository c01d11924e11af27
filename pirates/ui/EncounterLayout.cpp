/*
 * Holds the three encounter window layouts in one table indexed by size class and hands them out
 * by reference, so a window can keep that reference instead of a copy.
 */
#include "pirates/ui/EncounterLayout.h"

#include <string>

#include "platform/core/Failures.h"

namespace pirates {

namespace {

const std::array<EncounterLayout, 3>& layouts() {
    // Built once, at the first call. Each entry gives its values in the order of EncounterLayout's
    // fields, so the name after the canvas is the emblem, and the last three values are
    // plusFontSize, pushButton1 and pushButtonBeforePlus. Only entry 0 sets smallReportFont and
    // clears reportScrollBar.
    static const std::array<EncounterLayout, 3> table = {{
        {"Piratenfenster",
         {439, 374},
         {22, 312, 42, 42},
         "Quendal32",
         {5, 8, 428, 112},
         {{{22, 70, 75, 20}, {164, 70, 75, 20}, {289, 70, 107, 20}}},
         {{{13, 28, 264, 20}, {13, 48, 296, 20}, {319, 28, 91, 40}}},
         {289, 32, 16, 16},
         {311, 28, 7, 35},
         {{{22, 99, 208, 15}, {234, 99, 162, 15}}},
         {64, 312, 346, 42},
         true,
         false,
         {416, 196, 17, 36},
         24,
         {339, 0, 87, 20},
         false},
        {"Piratenfenster1024",
         {605, 519},
         {22, 435, 64, 64},
         "Quendal64",
         {13, 8, 580, 160},
         {{{33, 100, 120, 26}, {240, 100, 120, 26}, {405, 100, 150, 26}}},
         {{{33, 32, 379, 22}, {33, 66, 405, 22}, {464, 32, 121, 48}}},
         {442, 32, 16, 16},
         {450, 32, 10, 48},
         {{{33, 138, 274, 20}, {319, 138, 217, 20}}},
         {98, 435, 487, 64},
         false,
         true,
         {541, 284, 44, 75},
         64,
         {442, 493, 87, 20},
         true},
        {"Piratenfenster1600",
         {800, 640},
         {22, 524, 96, 96},
         "Quendal64",
         {20, 8, 755, 171},
         {{{40, 100, 153, 26}, {314, 100, 153, 26}, {536, 100, 201, 26}}},
         {{{40, 32, 516, 22}, {40, 66, 549, 22}, {620, 44, 153, 64}}},
         {573, 32, 16, 16},
         {586, 42, 22, 64},
         {{{55, 138, 359, 32}, {426, 138, 311, 32}}},
         {116, 524, 603, 96},
         false,
         true,
         {736, 303, 44, 81},
         72,
         {704, 619, 87, 20},
         true},
    }};
    return table;
}

}  // namespace

const EncounterLayout& encounterLayout(int64_t wndwSize) {
    // Checked first because std::array's operator[] does not check its index: size class 3 throws
    // with the message "no encounter window for size class 3".
    if (wndwSize < 0 || wndwSize > 2)
        throw platform::OutOfBoundsException("no encounter window for size class " +
                                             std::to_string(wndwSize));
    return layouts()[static_cast<std::size_t>(wndwSize)];
}

}  // namespace pirates
