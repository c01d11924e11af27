/*
 * Describes the moneylender's and the donation's sheets as data. Each SheetLayout holds a title
 * source, a size, a further triple of numbers, a table of controls and a list of controls named by
 * set and index, such as BankButtons(1). An index of -1 marks a control that is not part of a set.
 * The two one-slider layouts come from one builder that differs only in the prompt. Every public
 * layout is a function-local static, built on first call and returned by reference for the rest of
 * the program.
 */
#include "moneylender/MoneylenderLayout.h"

#include "texts/ElderMorrekTexte.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/SarokinTexte.h"
#include "trade/buy/AnchorLayout.h"

namespace moneylender {

namespace {

using trade::Bottom;
using trade::Left;
using trade::Right;
using trade::Top;
using K = Kind;

// kNoAlign leaves a control's alignment unset. The others centre the text, or push it right or
// left, while centring it vertically.
constexpr Qt::Alignment kNoAlign = {};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The separate borrow and repay sheets with a slider differ only in their prompt.
SheetLayout sliderLayout(TextSource prompt) {
    // clang-format off
    return {
        ElderMorrekTexte::ElderMorrekTitel,
        {500, 194},
        {400, 450, 500},
        {
            // set, index, kind, {left, top, width, height}, anchors, caption, design text, alignment
            {"BankButtons", 1, K::Button, {401, 154, 69, 20}, Right | Bottom, nullptr, "OK", kNoAlign},
            {"BankButtons", 0, K::Button, {291, 154, 98, 20}, Right | Bottom, Languages::Cancelbutton, nullptr, kNoAlign},
            {"ElderMorrekText", -1, K::Label, {45, 119, 425, 20}, Left | Top | Right, nullptr, "Text:", kCentred},
            {"ElderMorrekSlider", -1, K::Slider, {45, 84, 430, 23}, Left | Top | Right, nullptr, nullptr, kNoAlign},
            {"UpDownArrows1", -1, K::Arrows, {20, 84, 13, 23}, Left | Top, nullptr, nullptr, kNoAlign},
            {"StaticText2", -1, K::Label, {20, 52, 460, 20}, Left | Top | Right, prompt, nullptr, kLeft},
            {"StaticText1", -1, K::Heading, {20, 20, 460, 20}, Left | Top | Right, ElderMorrekTexte::ElderMorrekTitel, nullptr, kLeft},
        },
        {"BankButtons(1)", "BankButtons(0)", "ElderMorrekSlider"},
    };
    // clang-format on
}

}  // namespace

// In the typed-loan sheet the loan is only EditField1, so just the repay row has index 1 for its
// slider, arrows and amount label. ElderMorrekText 0 and 2 sit under the slider's two ends and
// both start at "1". The buttons end where the group box does: OK at 511 + 69 and the box at 20 +
// 560 both reach 580, 20 short of the 600-wide sheet. The buttons are anchored right and bottom,
// and the box to all four edges.
const SheetLayout& typedLoanLayout() {
    // clang-format off
    static const SheetLayout layout{
        ElderMorrekTexte::ElderMorrekTitel,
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

// Here every control of a row exists twice, index 0 for borrowing and 1 for repaying, with
// ElderMorrekLeft and ElderMorrekRight under each slider's ends. The right labels start as
// "Untitled" until the sheet opens and writes each slider's maximum there. The rows are 115 apart:
// slider tops at 88 and 203, labels at 123 and 238. The borrow slider is 500 wide against 495 for
// repay. OK reaches 506 + 69 = 575, 5 short of the group box's right edge at 580.
const SheetLayout& allSliderLayout() {
    // clang-format off
    static const SheetLayout layout{
        ElderMorrekTexte::ElderMorrekTitel,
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

// In the typed borrow sheet every control but the buttons is anchored left and top. The field
// starts empty. Here StaticText2 is the heading and StaticText1 the prompt, the reverse of the
// slider layouts. OK reaches 411 + 69 = 480, leaving a 20-pixel margin in the 500-wide sheet, like
// the texts at 20 + 460.
const SheetLayout& borrowTextLayout() {
    // clang-format off
    static const SheetLayout layout{
        ElderMorrekTexte::ElderMorrekTitel,
        {500, 162},
        {500, 500, 500},
        {
            // set, index, kind, {left, top, width, height}, anchors, caption, design text, alignment
            {"StaticText2", -1, K::Heading, {20, 20, 460, 20}, Left | Top, ElderMorrekTexte::ElderMorrekTitel, nullptr, kLeft},
            {"StaticText1", -1, K::Label, {20, 52, 460, 20}, Left | Top, ElderMorrekTexte::ElderMorrekBorrow, nullptr, kLeft},
            {"EditField1", -1, K::EditField, {20, 84, 65, 22}, Left | Top, nullptr, "", kNoAlign},
            {"BankButtons", 0, K::Button, {301, 122, 98, 20}, Right | Bottom, Languages::Cancelbutton, nullptr, kNoAlign},
            {"BankButtons", 1, K::Button, {411, 122, 69, 20}, Right | Bottom, nullptr, "OK", kNoAlign},
        },
        {"BankButtons(1)", "BankButtons(0)", "EditField1"},
    };
    // clang-format on
    return layout;
}

// Built once from sliderLayout and kept, so the returned reference stays valid. The slider reaches
// 45 + 430 = 475, past OK's right edge at 401 + 69 = 470.
const SheetLayout& borrowSliderLayout() {
    static const SheetLayout layout = sliderLayout(ElderMorrekTexte::ElderMorrekBorrow);
    return layout;
}

// Same geometry as the borrow sheet, with the repay prompt in StaticText2.
const SheetLayout& repaySliderLayout() {
    static const SheetLayout layout = sliderLayout(ElderMorrekTexte::ElderMorrekRepay);
    return layout;
}

// In the donation sheet OK is SarokinButton 0, at 213, to the right of button 1 at 129; both sit
// at top 118. The separator at 154 divides them from the check box at 176 and the question at 202.
// The question reaches 202 + 32 = 234, 20 above the 254-high sheet's bottom. Every control is
// anchored left and top.
const SheetLayout& donationLayout() {
    // Nothing moves with the height: the short sheet cuts off the line, the check box
    // and the question.
    // clang-format off
    static const SheetLayout layout{
        SarokinTexte::Spendenfenstertitel,
        {300, 254},
        {300, 300, 300},
        {
            // set, index, kind, {left, top, width, height}, anchors, caption, design text, alignment
            {"StaticText1", -1, K::Paragraph, {20, 20, 260, 74}, Left | Top, nullptr, nullptr, kNoAlign},
            {"SarokinButton", 0, K::Button, {213, 118, 69, 20}, Left | Top, nullptr, "OK", kNoAlign},
            {"StaticText2", -1, K::Note, {37, 202, 251, 32}, Left | Top, ElderMorrekTexte::ElderMorrekSarokinDifferenzFrage, nullptr, kNoAlign},
            {"CheckBox1", -1, K::CheckBox, {13, 176, 269, 28}, Left | Top, GeldTexte::GenugGeldText, nullptr, kNoAlign},
            {"Separator1", -1, K::Separator, {13, 154, 275, 10}, Left | Top, nullptr, nullptr, kNoAlign},
            {"Canvas1", -1, K::Canvas, {19, 106, 32, 32}, Left | Top, nullptr, "Quendal32", kNoAlign},
            {"SarokinButton", 1, K::Button, {129, 118, 69, 20}, Left | Top, SarokinTexte::NeinText, nullptr, kNoAlign},
        },
        {"SarokinButton(0)", "SarokinButton(1)", "CheckBox1"},
    };
    // clang-format on
    return layout;
}

}  // namespace moneylender
