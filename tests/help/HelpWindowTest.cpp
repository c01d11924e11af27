// The three help windows: their design, their sizes in each size class, the layout at
// the ends of their size range, and opening, finding and closing them.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTextBlock>
#include <set>
#include <vector>

#include "HelpTestSupport.h"
#include "platform/widgets/Captions.h"
#include "shell/Pictures.h"
#include "shell/WindowOpeners.h"
#include "support/ScaleChange.h"
#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/Localization.h"
#include "texts/OriginalInstructions.h"

namespace {

using help_test::HelpTest;
using help_test::inWindow;

// The fixed design of one help window: its object name, English title, size limits, text source,
// whether the font must be fixed pitch, and the block count of the text document.
struct DesignCase {
    Window window;
    const char* name;
    const char* title;
    QSize minimum, maximum;
    std::string (*text)();
    bool fixedPitch;
    int blocks;  // lines and empty lines of the text
};

std::string hints() {
    return Hilfetexte::Hilfetext2();
}
std::string instructions() {
    return std::string(texts::originalInstructions());
}
std::string lender() {
    return Hilfetexte::Hilfetext3();
}

// The hints text has six paragraphs split by double CRs, which gives 6 + 5 empty lines = 11
// blocks. The lender text has two, giving 2 + 1 = 3, and the instructions have one block per
// CR-separated line, 261.
const DesignCase kDesigns[] = {
    {Window::Hilfefenster,
     "Hilfefenster",
     "Hints about Quendal",
     {300, 300},
     {700, 760},
     &hints,
     false,
     11},
    {Window::HilfeOriginalFenster,
     "HilfeOriginalFenster",
     "Original Instructions",
     {300, 600},
     {700, 900},
     &instructions,
     true,
     261},
    {Window::HilfeGeldgeberFenster,
     "HilfeGeldgeberFenster",
     "Money Lender Bug",
     {300, 200},
     {800, 300},
     &lender,
     false,
     3},
};

class Design : public HelpTest, public ::testing::WithParamInterface<DesignCase> {};

// ShTsize is set before opening, and the text font is expected at 16 pixels, so opening takes the
// font size from it.
TEST_P(Design, IsAFloatingResizableWindowWithTextAndSizeRow) {
    const DesignCase& c = GetParam();
    app.ShTsize = 16;
    HelpWindow& w = opened(c.window);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.objectName(), c.name);
    EXPECT_EQ(w.windowTitle(), c.title);
    EXPECT_EQ(w.parentWidget(), nullptr);
    EXPECT_EQ(w.windowModality(), Qt::NonModal);
    // A parentless, non-modal tool window floats beside the game without blocking it.
    EXPECT_EQ(w.windowType(), Qt::Tool);
    for (Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(w.windowFlags().testFlag(button)) << button;
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowFullscreenButtonHint));
    EXPECT_EQ(w.minimumSize(), c.minimum);
    EXPECT_EQ(w.maximumSize(), c.maximum);

    // Created in this order, named as in the layout.
    std::vector<QString> names;
    // children() lists widgets in creation order, so the comparison checks both the names and
    // their order; non-widget children are skipped.
    for (QObject* child : w.children())
        if (child->isWidgetType()) names.push_back(child->objectName());
    EXPECT_EQ(names, (std::vector<QString>{"Hilfefenstertext", "SizeCanvas(0)", "SizeCanvas(1)",
                                           "Slider1"}));

    QPlainTextEdit& text = w.Hilfefenstertext();
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_EQ(text.toPlainText(), platform::displayText(c.text()));
    EXPECT_EQ(text.document()->blockCount(), c.blocks);  // a line for every CR
    EXPECT_EQ(text.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(text.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_NE(text.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(text.palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(text.font().pixelSize(), 16);
    if (c.fixedPitch) {
        EXPECT_EQ(text.font().family(),
                  QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        // Only in a fixed-pitch font do "I" and "W" advance equally.
        const QFontMetrics metrics(text.font());
        EXPECT_EQ(metrics.horizontalAdvance("I"), metrics.horizontalAdvance("W"));
    } else {
        EXPECT_EQ(text.font().family(), QApplication::font().family());
    }

    // Equal cache keys show that the canvases hold the same picture data as Pictures, not merely
    // equal-looking images.
    EXPECT_EQ(w.SizeCanvas(0).picture().cacheKey(), Pictures::SizeSmPict().cacheKey());
    EXPECT_EQ(w.SizeCanvas(1).picture().cacheKey(), Pictures::SizeBigPict().cacheKey());
    QSlider& slider = w.Slider1();
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 5);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 1);
    EXPECT_TRUE(slider.hasTracking());
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
    // The slider starts at 1 here, with ShTsize 16; a later test expects 4 with ShTsize 30.
    EXPECT_EQ(slider.value(), 1);

    // Focus goes from the text to the slider; the pictures take none.
    EXPECT_EQ(w.SizeCanvas(0).focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.SizeCanvas(1).focusPolicy(), Qt::NoFocus);
    EXPECT_NE(text.focusPolicy() & Qt::TabFocus, 0);
    // The walk skips widgets that take no focus, so the first focusable stop after the text must
    // be the slider.
    QWidget* next = text.nextInFocusChain();
    while (next && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, &slider);
}

INSTANTIATE_TEST_SUITE_P(Windows, Design, ::testing::ValuesIn(kDesigns),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Sizes ----

struct Geometry {
    QSize window;
    QRect text;
    int rowTop;
};

// The bottom row has fixed x positions: small picture at 20, slider at 45 and 76 wide, big picture
// at 128, all 15 high at rowTop. The last check ties rowTop to the height, for example 300 - 265 -
// 15 = 20.
void expectGeometry(const HelpWindow& w, const Geometry& g) {
    EXPECT_EQ(w.size(), g.window);
    EXPECT_EQ(inWindow(w.Hilfefenstertext()), g.text);
    EXPECT_EQ(inWindow(w.SizeCanvas(0)), QRect(20, g.rowTop, 17, 15));
    EXPECT_EQ(inWindow(w.Slider1()), QRect(45, g.rowTop, 76, 15));
    EXPECT_EQ(inWindow(w.SizeCanvas(1)), QRect(128, g.rowTop, 18, 15));
    EXPECT_EQ(g.window.height() - g.rowTop - 15, 20);  // 20 points above the bottom edge
}

// WndwSize is the size class set before opening; geometry is what opening must produce.
struct ClassCase {
    Window window;
    int64_t wndwSize;
    Geometry geometry;
};

class SizeClass : public HelpTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SizeClass, GivesTheOpeningSize) {
    app.WndwSize = GetParam().wndwSize;
    expectGeometry(opened(GetParam().window), GetParam().geometry);
}

// Classes above 2, and negative ones, give the class-2 size. The instructions text starts one
// pixel above and left of the window and is 3 pixels wider than it (313 for 310), while the other
// two texts fill the width from 0.
INSTANTIATE_TEST_SUITE_P(
    Windows, SizeClass,
    ::testing::Values(
        // 302 x 288 asked, the minimum height holds.
        ClassCase{Window::Hilfefenster, 0, {{302, 300}, {0, 0, 302, 253}, 265}},
        ClassCase{Window::Hilfefenster, 1, {{470, 400}, {0, 0, 470, 353}, 365}},
        ClassCase{Window::Hilfefenster, 2, {{530, 450}, {0, 0, 530, 403}, 415}},
        ClassCase{Window::Hilfefenster, 5, {{530, 450}, {0, 0, 530, 403}, 415}},
        // 310 x 300 asked.
        ClassCase{Window::HilfeOriginalFenster, 0, {{310, 600}, {-1, -1, 313, 549}, 565}},
        ClassCase{Window::HilfeOriginalFenster, 1, {{410, 600}, {-1, -1, 413, 549}, 565}},
        ClassCase{Window::HilfeOriginalFenster, 2, {{450, 660}, {-1, -1, 453, 609}, 625}},
        ClassCase{Window::HilfeOriginalFenster, -1, {{450, 660}, {-1, -1, 453, 609}, 625}},
        ClassCase{Window::HilfeGeldgeberFenster, 0, {{300, 200}, {0, 0, 300, 153}, 165}},
        ClassCase{Window::HilfeGeldgeberFenster, 1, {{480, 200}, {0, 0, 480, 153}, 165}},
        ClassCase{Window::HilfeGeldgeberFenster, 2, {{534, 200}, {0, 0, 534, 153}, 165}},
        ClassCase{Window::HilfeGeldgeberFenster, 3, {{534, 200}, {0, 0, 534, 153}, 165}}),
    [](const auto& test) {
        // gtest names allow only letters, digits and underscores, so a negative class becomes, for
        // example, HilfeOriginalFenster_minus1.
        const int64_t size = test.param.wndwSize;
        return help::design(test.param.window).name + std::string(size < 0 ? "_minus" : "_") +
               std::to_string(size < 0 ? -size : size);
    });

struct RangeCase {
    Window window;
    Geometry smallest, largest;
};

class SizeRange : public HelpTest, public ::testing::WithParamInterface<RangeCase> {};

// Resizes far below and above the limits are clamped to the minimum and maximum sizes. The two
// geometries show the text stretching with every edge while the row keeps its x positions and its
// distance from the bottom.
TEST_P(SizeRange, TextFollowsAllEdgesAndTheRowStaysAtTheLowerLeft) {
    HelpWindow& w = opened(GetParam().window);
    w.resize(10, 10);
    expectGeometry(w, GetParam().smallest);
    w.resize(5000, 5000);
    expectGeometry(w, GetParam().largest);
}

INSTANTIATE_TEST_SUITE_P(Windows, SizeRange,
                         ::testing::Values(RangeCase{Window::Hilfefenster,
                                                     {{300, 300}, {0, 0, 300, 253}, 265},
                                                     {{700, 760}, {0, 0, 700, 713}, 725}},
                                           RangeCase{Window::HilfeOriginalFenster,
                                                     {{300, 600}, {-1, -1, 303, 549}, 565},
                                                     {{700, 900}, {-1, -1, 703, 849}, 865}},
                                           RangeCase{Window::HilfeGeldgeberFenster,
                                                     {{300, 200}, {0, 0, 300, 153}, 165},
                                                     {{800, 300}, {0, 0, 800, 253}, 265}}),
                         [](const auto& test) {
                             return std::string(help::design(test.param.window).name);
                         });

// ---- Opening, finding, closing ----

class Opening : public HelpTest {};

// The font stays at 12, the size from the fixture's fresh game state, even though ShTsize is 30 by
// the second action.
TEST_F(Opening, TheHelpMenuOpensOneWindowAndBringsItBack) {
    app.WndwSize = 1;
    app._HelpQuendalMenu_Action();
    HelpWindow* first = HelpWindow::find(Window::Hilfefenster);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->resize(600, 500);
    first->showMinimized();
    app.ShTsize = 30;  // changed elsewhere meanwhile: showing again applies nothing
    app._HelpQuendalMenu_Action();
    EXPECT_EQ(HelpWindow::find(Window::Hilfefenster), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(first->size(), QSize(600, 500));
    EXPECT_EQ(first->Hilfefenstertext().font().pixelSize(), 12);
    // Counting the top-level help windows shows that the second action created no other window.
    int helpWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow*>(w)) ++helpWindows;
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(Opening, EachMenuItemOpensItsOwnWindow) {
    app._HelpQuendalMenu_Action();
    app._HilfeOriginalMenu_Action();
    app._HilfeGeldgeberMenu_Action();
    for (Window window : help::kHelpWindows) {
        HelpWindow* w = HelpWindow::find(window);
        ASSERT_NE(w, nullptr);
        // Each found window must refer to the very design object for its Window, so the comparison
        // is by address.
        EXPECT_EQ(&w->design(), &help::design(window));
    }
}

// Window-menu actions for unopened windows create nothing; for a minimized open window they
// restore the same instance.
TEST_F(Opening, TheWindowMenuOnlyFindsOpenWindows) {
    opened(Window::Hilfefenster);
    app._WndwOrigItem_Action();
    app._WndwGeldgeberItem_Action();
    EXPECT_EQ(HelpWindow::find(Window::HilfeOriginalFenster), nullptr);
    EXPECT_EQ(HelpWindow::find(Window::HilfeGeldgeberFenster), nullptr);
    HelpWindow* hints = HelpWindow::find(Window::Hilfefenster);
    hints->showMinimized();
    app._WndwHintsItem_Action();
    EXPECT_EQ(HelpWindow::find(Window::Hilfefenster), hints);
    EXPECT_FALSE(hints->isMinimized());
}

TEST_F(Opening, ClosingEndsTheWindowAndTheNextOneStartsFromTheDesign) {
    app.WndwSize = 2;
    app.ShTsize = 24;
    HelpWindow& first = opened(Window::HilfeGeldgeberFenster);
    first.resize(700, 280);
    first.close();
    EXPECT_EQ(HelpWindow::find(Window::HilfeGeldgeberFenster), nullptr);
    // Running the deferred deletion here ensures the next open builds a new object instead of
    // finding the closed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.WndwSize = 1;
    app.ShTsize = 30;
    ASSERT_TRUE(shell::openWindow(Window::HilfeGeldgeberFenster));
    HelpWindow* second = HelpWindow::find(Window::HilfeGeldgeberFenster);
    ASSERT_NE(second, nullptr);
    // The second window takes its size and font from the current WndwSize 1 and ShTsize 30, not
    // the 700x280 and 24 of the first; the slider then shows 4.
    EXPECT_EQ(second->size(), QSize(480, 200));
    EXPECT_EQ(second->Hilfefenstertext().font().pixelSize(), 30);
    EXPECT_EQ(second->Slider1().value(), 4);
}

// A change of the display's scale reaches the window and both pictures, also once the
// native window has been made anew (shown inside another window for a while).
TEST_F(Opening, AScaleChangeReachesTheWindowAfterItsNativeWindowWasMadeAnew) {
    HelpWindow& w = opened(Window::Hilfefenster);
    const std::vector<const QWidget*> watched{&w, &w.SizeCanvas(0), &w.SizeCanvas(1)};
    // The QPointer keeps the later comparison valid if re-parenting destroys the first native
    // window.
    const QPointer<QWindow> first = w.windowHandle();
    ASSERT_FALSE(first.isNull());
    for (const bool madeAnew : {false, true}) {
        SCOPED_TRACE(madeAnew);
        // The first pass uses the original native window. The second re-parents into a holder and
        // back to top level with the old flags, which gives the window a new native window.
        if (madeAnew) {
            // A window placed inside another loses its native window.
            const Qt::WindowFlags flags = w.windowFlags();
            QWidget holder;
            w.setParent(&holder);
            w.setParent(nullptr, flags);
            w.show();
            ASSERT_NE(w.windowHandle(), first.data());
        }
        const quendal_test::HandlerRuns runs{&w, &w.SizeCanvas(0), &w.SizeCanvas(1)};
        quendal_test::changeScreen(&w);
        // Exactly one run per watched widget means the handlers reach the new native window and
        // are not connected twice.
        for (const QWidget* widget : watched)
            EXPECT_EQ(runs.since(widget), 1) << widget->objectName().toStdString();
    }
}

TEST_F(Opening, TitlesAndTextsFollowTheGameLanguageButTheInstructionsDoNot) {
    // The destructor restores English and drops the added folders even when an ASSERT ends the
    // test early.
    struct English {
        ~English() {
            texts::setActiveLanguage("english");
            texts::clearAddedTranslationFolders();
        }
    } restore;
    texts::addTranslationFolder(QUENDAL_SOURCE_TRANSLATIONS);
    texts::setActiveLanguage("german");
    // The hints title is compared with whatever Languages::HelpQuendalText yields in German.
    EXPECT_EQ(opened(Window::Hilfefenster).windowTitle().toStdString(),
              Languages::HelpQuendalText());
    HelpWindow& original = opened(Window::HilfeOriginalFenster);
    EXPECT_EQ(original.windowTitle(), "Originalanleitung");
    // The instructions stay identical to the untranslated text.
    EXPECT_EQ(original.Hilfefenstertext().toPlainText(),
              platform::displayText(std::string(texts::originalInstructions())));
    HelpWindow& lender = opened(Window::HilfeGeldgeberFenster);
    EXPECT_EQ(lender.windowTitle(), "Geldverleiher-Fehler");
    EXPECT_TRUE(lender.Hilfefenstertext().toPlainText().startsWith("Der Geldverleiher-Fehler"));
    // The Window menu tells the windows apart by the first six characters of the title.
    std::set<QString> prefixes;
    for (Window window : help::kHelpWindows)
        prefixes.insert(HelpWindow::find(window)->windowTitle().left(6));
    // The About title's prefix joins the three, so all four six-character prefixes must differ and
    // none may begin with "Quendal".
    prefixes.insert(QString::fromStdString(Languages::AboutTitel()).left(6));
    EXPECT_EQ(prefixes.size(), 4u);
    for (const QString& prefix : prefixes) EXPECT_FALSE(prefix.startsWith("Quendal"));
}

}  // namespace
