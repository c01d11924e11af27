/*
 * Checks where the bank sheets' controls stand for each WndwSize class, the order in which their
 * child widgets are created, the keyboard focus chain and the title bar's window flags. Every size
 * is read through inWindow, relative to the sheet's window, and each sheet is closed before the
 * next size is tried. Three helpers in the Layout fixture do the work: children lists a widget's
 * named direct children, focusChain walks nextInFocusChain, and expectNoTitleBarButtons checks the
 * window flags.
 */
#include <QFrame>
#include <QGroupBox>

#include "BankFixture.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"

// Where the bank sheets' controls stand in each window-size class.
namespace {

using namespace bank_test;

class Layout : public BankTest {
  protected:
    // The names of a widget's child widgets, in creation order.
    static std::vector<std::string> children(const QWidget& parent) {
        std::vector<std::string> names;
        // Only direct children count, and unnamed ones are left out, so inner parts of composite
        // widgets do not appear.
        for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->objectName().isEmpty()) names.push_back(child->objectName().toStdString());
        return names;
    }
    // The focus chain from the first control that takes the focus.
    static std::vector<std::string> focusChain(QWidget& from, int steps) {
        std::vector<std::string> names;
        QWidget* w = &from;
        // Before recording each step, skips widgets that take no focus, are disabled or are named
        // "track", so only places the keyboard can land on are listed; steps bounds the walk since
        // the chain wraps around.
        for (int i = 0; i < steps; ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || w->objectName() == "track")
                w = w->nextInFocusChain();
            names.push_back(w->objectName().toStdString());
        }
        return names;
    }
    // The title hint must be set and each of the four button hints unset; streaming button names
    // the failing hint.
    static void expectNoTitleBarButtons(const QWidget& sheet) {
        const Qt::WindowFlags flags = sheet.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        for (const Qt::WindowType button :
             {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
              Qt::WindowFullscreenButtonHint})
            EXPECT_FALSE(flags & button) << button;
    }
};

// Expected geometry of the combined sheet for one WndwSize; the rest of each rectangle is fixed.
struct CombinedWidths {
    int64_t wndwSize;
    int window, group, radio, slider0, slider1, text0, text1, separator, okLeft, cancelLeft;
};

TEST_F(Layout, TheCombinedSheetFollowsTheWindowSizeClass) {
    // Widths are 400, 600 and 650 for classes 0, 1 and 2, and 3 or -1 fall back to 650; the other
    // columns keep fixed margins from the width, e.g. group = window - 38 (400 - 38 = 362) and
    // okLeft = window - 89.
    const CombinedWidths widths[] = {
        {0, 400, 362, 334, 297, 294, 295, 296, 322, 311, 202},
        {1, 600, 562, 534, 497, 494, 495, 496, 522, 511, 402},
        {2, 650, 612, 584, 547, 544, 545, 546, 572, 561, 452},
        {3, 650, 612, 584, 547, 544, 545, 546, 572, 561, 452},
        {-1, 650, 612, 584, 547, 544, 545, 546, 572, 561, 452},
    };
    money(100, 100);
    for (const CombinedWidths& w : widths) {
        SCOPED_TRACE("WndwSize " + std::to_string(w.wndwSize));
        app.WndwSize = w.wndwSize;
        BankBesuchen& s = open<BankBesuchen>();
        EXPECT_EQ(s.size(), QSize(w.window, 322));
        // Equal minimum and maximum sizes mean the sheet cannot be resized.
        EXPECT_EQ(s.minimumSize(), s.maximumSize());
        EXPECT_EQ(inWindow(s.GroupBox1()), QRect(20, 20, w.group, 247));
        EXPECT_EQ(inWindow(s.BankRadio(0)), QRect(40, 56, w.radio, 20));
        EXPECT_EQ(inWindow(s.BankRadio(1)), QRect(40, 172, w.radio, 20));
        EXPECT_EQ(inWindow(s.BankSlider(0)), QRect(65, 96, w.slider0, 23));
        EXPECT_EQ(inWindow(s.BankText(0)), QRect(65, 124, w.text0, 20));
        EXPECT_EQ(inWindow(s.BankSlider(1)), QRect(66, 204, w.slider1, 23));
        EXPECT_EQ(inWindow(s.Separator1()), QRect(40, 156, w.separator, 4));
        EXPECT_EQ(inWindow(s.BankArrows(0)), QRect(40, 96, 13, 23));
        EXPECT_EQ(inWindow(s.BankArrows(1)), QRect(40, 204, 13, 23));
        EXPECT_EQ(inWindow(s.BankText(1)), QRect(65, 232, w.text1, 20));
        EXPECT_EQ(inWindow(s.BankButtons(1)), QRect(w.okLeft, 284, 69, 20));
        EXPECT_EQ(inWindow(s.BankButtons(0)), QRect(w.cancelLeft, 284, 98, 20));
        // The picture and the buttons end 18 points above the bottom edge.
        EXPECT_EQ(inWindow(s.Canvas1()), QRect(20, 272, 32, 32));
        closeSheets();
    }
}

struct AmountWidths {
    bool deposit;
    int64_t wndwSize;
    int window, okLeft, cancelLeft, slider, statics;
};

TEST_F(Layout, TheDepositAndWithdrawalSheetsFollowTheWindowSizeClass) {
    // The deposit sheet is 500 wide only in class 2 and 450 otherwise; the withdrawal sheet is 496
    // wide in class 5. The other columns follow the width: okLeft = window - 89, cancelLeft =
    // window - 198, slider = window - 65, statics = window - 40 (450 - 65 = 385).
    const AmountWidths widths[] = {
        {true, 0, 450, 361, 252, 385, 410},  {true, 1, 450, 361, 252, 385, 410},
        {true, 2, 500, 411, 302, 435, 460},  {true, 5, 450, 361, 252, 385, 410},
        {false, 0, 450, 361, 252, 385, 410}, {false, 1, 450, 361, 252, 385, 410},
        {false, 2, 500, 411, 302, 435, 460}, {false, 5, 496, 407, 298, 431, 456},
    };
    money(100, 100);
    for (const AmountWidths& w : widths) {
        SCOPED_TRACE(std::string(w.deposit ? "deposit" : "withdrawal") + " WndwSize " +
                     std::to_string(w.wndwSize));
        app.WndwSize = w.wndwSize;
        // The cast gives both branches of the conditional the same base type.
        bank::BankAmountWindow& s =
            w.deposit ? static_cast<bank::BankAmountWindow&>(open<BankDepositWndw>())
                      : open<BankWithDrawWndw>();
        // The two sheets differ vertically: the slider sits at 80 or 84 and the text at 108 or
        // 119.
        const int sliderTop = w.deposit ? 80 : 84;
        const int textTop = w.deposit ? 108 : 119;
        EXPECT_EQ(s.size(), QSize(w.window, 190));
        EXPECT_EQ(s.minimumSize(), s.maximumSize());
        EXPECT_EQ(inWindow(s.BankButtons(1)), QRect(w.okLeft, 152, 69, 20));
        EXPECT_EQ(inWindow(s.BankButtons(0)), QRect(w.cancelLeft, 152, 98, 20));
        EXPECT_EQ(inWindow(s.BankSlider()), QRect(45, sliderTop, w.slider, 23));
        EXPECT_EQ(inWindow(s.UpDownArrows1()), QRect(20, sliderTop, 13, 23));
        EXPECT_EQ(inWindow(s.BankText()), QRect(45, textTop, w.slider, 20));
        EXPECT_EQ(inWindow(s.StaticText2()), QRect(20, 52, w.statics, 20));
        EXPECT_EQ(inWindow(s.StaticText1()), QRect(20, 20, w.statics, 20));
        EXPECT_EQ(inWindow(s.Canvas1()), QRect(20, 138, 32, 32));
        closeSheets();
    }
}

TEST_F(Layout, ControlsAreCreatedInTheirOrder) {
    money(10, 10);
    const BankBesuchen& combined = open<BankBesuchen>();
    EXPECT_EQ(children(combined), (std::vector<std::string>{"GroupBox1", "BankButtons(1)",
                                                            "BankButtons(0)", "Canvas1"}));
    EXPECT_EQ(children(combined.GroupBox1()),
              (std::vector<std::string>{"BankRadio(0)", "BankRadio(1)", "BankSlider(0)",
                                        "BankText(0)", "BankSlider(1)", "Separator1",
                                        "BankArrows(0)", "BankArrows(1)", "BankText(1)"}));
    // Both single sheets create the same controls in the same order, buttons first.
    const std::vector<std::string> single{"BankButtons(1)", "BankButtons(0)", "BankSlider",
                                          "UpDownArrows1",  "BankText",       "StaticText2",
                                          "StaticText1",    "Canvas1"};
    EXPECT_EQ(children(open<BankDepositWndw>()), single);
    EXPECT_EQ(children(open<BankWithDrawWndw>()), single);
}

TEST_F(Layout, TheKeyboardVisitsRowsThenButtonsOrButtonsThenTheSlider) {
    money(10, 10);
    BankBesuchen& combined = open<BankBesuchen>();
    // Row 0 ends up chosen; slider 1 is enabled by hand because choosing row 0 greys it, and the
    // arrows drop out as they take no focus.
    combined.BankRadio(1).click();  // every row control enabled
    combined.BankRadio(0).click();
    combined.BankSlider(1).setEnabled(true);
    EXPECT_EQ(focusChain(combined.BankRadio(0), 6),
              (std::vector<std::string>{"BankRadio(0)", "BankRadio(1)", "BankSlider(0)",
                                        "BankSlider(1)", "BankButtons(1)", "BankButtons(0)"}));
    BankDepositWndw& deposit = open<BankDepositWndw>();
    // Unlike the combined sheet, the single sheets put the buttons before the slider in the focus
    // chain.
    EXPECT_EQ(focusChain(deposit.BankButtons(1), 3),
              (std::vector<std::string>{"BankButtons(1)", "BankButtons(0)", "BankSlider"}));
}

TEST_F(Layout, SheetsHaveATitleAndNoTitleBarButtons) {
    money(10, 10);
    // Each sheet shows a title but no close, minimise, maximise or full-screen button.
    expectNoTitleBarButtons(open<BankBesuchen>());
    expectNoTitleBarButtons(open<BankDepositWndw>());
    expectNoTitleBarButtons(open<BankWithDrawWndw>());
}

}  // namespace
