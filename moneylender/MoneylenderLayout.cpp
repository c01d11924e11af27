#include "moneylender/MoneylenderLayout.h"

#include "texts/ElderMorrekTexte.h"
#include "texts/Languages.h"
#include "trade/buy/AnchorLayout.h"

namespace moneylender {

namespace {

using trade::Bottom;
using trade::Left;
using trade::Right;
using trade::Top;
using K = Kind;

constexpr Qt::Alignment kNoAlign = {};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

const SheetLayout& typedLoanLayout() {
    // clang-format off
    static const SheetLayout layout{
        {600, 292},
        {400, 450, 600},
        {
            // set, index, kind, {left, top, width, height}, anchors, caption, design text, alignment
            {"BankButtons", 1, K::Button, {511, 252, 69, 20}, Right | Bottom, nullptr, "OK", kNoAlign},
            {"BankButtons", 0, K::Button, {401, 252, 98, 20}, Right | Bottom, Languages::Cancelbutton, nullptr, kNoAlign},
            {"GroupBox1", -1, K::GroupBox, {20, 20, 560, 220}, Left | Top | Right | Bottom, ElderMorrekTexte::ElderMorrekTitel, nullptr, kNoAlign},
            {"ElderMorrekRadio", 0, K::Radio, {40, 56, 520, 20}, Left | Top | Right, ElderMorrekTexte::ElderMorrekBorrow, nullptr, kNoAlign},
            {"ElderMorrekRadio", 1, K::Radio, {40, 138, 534, 20}, Left | Top | Right, ElderMorrekTexte::ElderMorrekRepay, nullptr, kNoAlign},
            {"ElderMorrekSlider", 1, K::Slider, {65, 170, 495, 23}, Left | Top | Right, nullptr, nullptr, kNoAlign},
            {"Separator1", -1, K::Separator, {30, 122, 540, 4}, Left | Right, nullptr, nullptr, kNoAlign},
            {"EditField1", -1, K::EditField, {61, 88, 65, 22}, Left | Top, nullptr, "", kNoAlign},
            {"ElderMorrekText", 1, K::Label, {138, 205, 330, 20}, Left | Top | Right, nullptr, "Text:", kCentred},
            {"UpDownArrows1", 1, K::Arrows, {40, 170, 13, 23}, Left | Top, nullptr, nullptr, kNoAlign},
            {"ElderMorrekText", 0, K::Label, {65, 205, 31, 20}, Left | Top, nullptr, "1", kCentred},
            {"ElderMorrekText", 2, K::Label, {507, 205, 53, 20}, Top | Right, nullptr, "1", kRight},
        },
        {"BankButtons(1)", "BankButtons(0)", "ElderMorrekRadio(0)", "ElderMorrekRadio(1)",
         "ElderMorrekSlider(1)", "EditField1"},
    };
    // clang-format on
    return layout;
}

const SheetLayout& allSliderLayout() {
    // clang-format off
    static const SheetLayout layout{
        {600, 320},
        {400, 450, 838},
        {
            // set, index, kind, {left, top, width, height}, anchors, caption, design text, alignment
            {"BankButtons", 1, K::Button, {506, 287, 69, 20}, Right | Bottom, nullptr, "OK", kNoAlign},
            {"BankButtons", 0, K::Button, {396, 287, 98, 20}, Right | Bottom, Languages::Cancelbutton, nullptr, kNoAlign},
            {"GroupBox1", -1, K::GroupBox, {20, 20, 560, 255}, Left | Top | Right | Bottom, ElderMorrekTexte::ElderMorrekTitel, nullptr, kNoAlign},
            {"ElderMorrekRadio", 0, K::Radio, {40, 56, 537, 20}, Left | Top | Right, ElderMorrekTexte::ElderMorrekBorrow, nullptr, kNoAlign},
            {"ElderMorrekRadio", 1, K::Radio, {40, 171, 537, 20}, Left | Top | Right, ElderMorrekTexte::ElderMorrekRepay, nullptr, kNoAlign},
            {"ElderMorrekSlider", 0, K::Slider, {65, 88, 500, 23}, Left | Top | Right, nullptr, nullptr, kNoAlign},
            {"ElderMorrekSlider", 1, K::Slider, {65, 203, 495, 23}, Left | Top | Right, nullptr, nullptr, kNoAlign},
            {"Separator1", -1, K::Separator, {40, 155, 520, 4}, Left | Right, nullptr, nullptr, kNoAlign},
            {"ElderMorrekText", 0, K::Label, {118, 123, 360, 20}, Left | Top | Right, nullptr, "Text:", kCentred},
            {"ElderMorrekText", 1, K::Label, {118, 238, 360, 20}, Left | Top | Right, nullptr, "Text:", kCentred},
            {"UpDownArrows1", 0, K::Arrows, {40, 88, 13, 23}, Left | Top, nullptr, nullptr, kNoAlign},
            {"UpDownArrows1", 1, K::Arrows, {40, 203, 13, 23}, Left | Top, nullptr, nullptr, kNoAlign},
            {"ElderMorrekLeft", 0, K::Label, {65, 123, 41, 20}, Left | Top, nullptr, "1", kCentred},
            {"ElderMorrekLeft", 1, K::Label, {65, 238, 41, 20}, Left | Top, nullptr, "1", kCentred},
            {"ElderMorrekRight", 0, K::Label, {504, 123, 56, 20}, Top | Right, nullptr, "Untitled", kRight},
            {"ElderMorrekRight", 1, K::Label, {504, 238, 56, 20}, Top | Right, nullptr, "Untitled", kRight},
        },
        {"BankButtons(1)", "BankButtons(0)", "ElderMorrekRadio(0)", "ElderMorrekRadio(1)",
         "ElderMorrekSlider(0)", "ElderMorrekSlider(1)"},
    };
    // clang-format on
    return layout;
}

}  // namespace moneylender
