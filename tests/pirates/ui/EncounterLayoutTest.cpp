// The encounter window as built, before its opening: size and frame, every control's
// place, kind, text and font, the creation order, and the members of the arrays.

#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>

#include "EncounterWindowFixture.h"
#include "pirates/ui/EncounterLayout.h"
#include "platform/core/Failures.h"
#include "texts/Localization.h"

namespace {

using pirates_ui_test::EncounterWindowTest;

// Maps the control's top-left corner into its top-level window and keeps its size, so a control
// nested inside GroupBox1 can be compared with the layout's window-relative rectangles.
QRect inWindow(const QWidget& control) {
    return {control.mapTo(control.window(), QPoint(0, 0)), control.size()};
}

// The window's own controls in creation order (the platform's helpers are unnamed).
QStringList directControls(const QObject& window) {
    // Only named children count. Qt's children() order moves when a widget is raised or lowered,
    // so the list shows stacking as well as creation; that is why Separator1 comes first in the
    // group box's expected list.
    QStringList names;
    for (const QObject* child : window.children())
        if (!child->objectName().isEmpty()) names << child->objectName();
    return names;
}

// One row per size class: the fixed window size, the pixel sizes of TextArea1 and PlusLabel, and
// whether TextArea1 may show a vertical scroll bar.
struct Variant {
    int64_t size;
    const char* name;
    QSize window;
    int reportFont;
    int plusFont;
    bool scrollBar;
    QStringList lastControls;  // after TextArea1
    // Design places, spot-checked against the layout's own values.
    QRect fight, throwCargo, seaworth1, textArea, plus;
};

// The size values 0, 1 and 2 are the arguments passed to Piratenfenster::instance. Rects read x,
// y, width, height. For example, class 0's plus label spans 416 + 17 = 433, within the 439-wide
// window.
const Variant kVariants[] = {
    {0,
     "Piratenfenster",
     {439, 374},
     11,
     24,
     false,
     {"PlusLabel", "pushButton1"},
     {22, 70, 75, 20},
     {289, 70, 107, 20},
     {234, 99, 162, 15},
     {64, 312, 346, 42},
     {416, 196, 17, 36}},
    {1,
     "Piratenfenster1024",
     {605, 519},
     12,
     64,
     true,
     {"pushButton1", "PlusLabel"},
     {33, 100, 120, 26},
     {405, 100, 150, 26},
     {319, 138, 217, 20},
     {98, 435, 487, 64},
     {541, 284, 44, 75}},
    {2,
     "Piratenfenster1600",
     {800, 640},
     12,
     72,
     true,
     {"pushButton1", "PlusLabel"},
     {40, 100, 153, 26},
     {536, 100, 201, 26},
     {426, 138, 311, 32},
     {116, 524, 603, 96},
     {736, 303, 44, 81}},
};

// Runs every TEST_P below once per kVariants row.
class EncounterLayout : public EncounterWindowTest,
                        public ::testing::WithParamInterface<Variant> {};

TEST_P(EncounterLayout, TheWindowHasItsSizeFrameAndControlsInDesignOrder) {
    const Variant& v = GetParam();
    app.WndwSize = v.size;
    Piratenfenster& w = Piratenfenster::instance(v.size);
    EXPECT_EQ(w.objectName(), v.name);
    // Equal size, minimum and maximum make the window fixed; the custom-hint flag without any
    // button hint leaves the title bar with no close, minimize, maximize or fullscreen button.
    EXPECT_EQ(w.size(), v.window);
    EXPECT_EQ(w.minimumSize(), v.window);
    EXPECT_EQ(w.maximumSize(), v.window);
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint})
        EXPECT_FALSE(flags.testFlag(button));
    EXPECT_EQ(w.windowTitle(), "Pirates, Quendal!");
    EXPECT_EQ(w.GroupBox1().title(), "Pirates, Quendal!");

    // The first four controls are shared by all classes. Only the order of PlusLabel and
    // pushButton1 differs: class 0 creates the label first, the larger classes the button.
    EXPECT_EQ(
        directControls(w),
        QStringList({"PiratenCanvas(0)", "GroupBox1", "Timer1", "TextArea1"}) + v.lastControls);
    // The separator is created between the cannon and order lines but stacked lowest,
    // so a button it reaches into covers it.
    EXPECT_EQ(directControls(w.GroupBox1()),
              QStringList({"Separator1", "PiratenButton(0)", "PiratenButton(1)", "PiratenButton(2)",
                           "Piratentext(0)", "ProgressWheel1", "Piratentext(2)", "Piratentext(1)",
                           "Seaworth(1)", "Seaworth(0)"}));
}

TEST_P(EncounterLayout, EveryControlStandsAtItsPlaceInsideTheWindow) {
    const Variant& v = GetParam();
    Piratenfenster& w = Piratenfenster::instance(v.size);
    const pirates::EncounterLayout& l = pirates::encounterLayout(v.size);
    // The layout table is checked against the design values before the widgets are, so a changed
    // rectangle fails here and not only in the widget loop.
    EXPECT_EQ(l.piratenButton[0], v.fight);
    EXPECT_EQ(l.piratenButton[2], v.throwCargo);
    EXPECT_EQ(l.seaworth[1], v.seaworth1);
    EXPECT_EQ(l.textArea1, v.textArea);
    EXPECT_EQ(l.plusLabel, v.plus);

    const std::vector<std::pair<QWidget*, QRect>> places = {
        {&w.PiratenCanvas(0), l.piratenCanvas},
        {&w.GroupBox1(), l.groupBox1},
        {&w.PiratenButton(0), l.piratenButton[0]},
        {&w.PiratenButton(1), l.piratenButton[1]},
        {&w.PiratenButton(2), l.piratenButton[2]},
        {&w.Piratentext(0), l.piratentext[0]},
        {&w.Piratentext(1), l.piratentext[1]},
        {&w.Piratentext(2), l.piratentext[2]},
        {&w.ProgressWheel1(), l.progressWheel1},
        {&w.Separator1(), l.separator1},
        {&w.Seaworth(0), l.seaworth[0]},
        {&w.Seaworth(1), l.seaworth[1]},
        {&w.TextArea1(), l.textArea1},
        {&w.PlusLabel(), l.plusLabel},
        {&w.pushButton1(), l.pushButton1}};
    // The window cannot grow, so each control must lie wholly inside a rect of the window's size
    // at the origin.
    const QRect content(QPoint(0, 0), v.window);
    for (const auto& [control, rect] : places) {
        // Names the failing control in each loop failure.
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(inWindow(*control), rect);
        EXPECT_TRUE(content.contains(rect));
    }
    // The busy wheel stands beside the ship-count line, not clipped inside it.
    EXPECT_EQ(w.ProgressWheel1().parentWidget(), &w.GroupBox1());
    // Side by side and both inside the group box: a wheel overlapping the ship-count line, or
    // outside the box, fails.
    EXPECT_FALSE(inWindow(w.Piratentext(0)).intersects(inWindow(w.ProgressWheel1())));
    EXPECT_TRUE(inWindow(w.GroupBox1()).contains(inWindow(w.ProgressWheel1())));
}

TEST_P(EncounterLayout, ABuiltWindowHoldsItsTextsAtCreationWhateverTheGame) {
    const Variant& v = GetParam();
    // Game values are set before the build to show they are ignored: 7 guns, status 20 and 40
    // pirates still give the placeholder cannon line, "Perfect (100%)" and "No ship is near"; only
    // the opening writes the encounter.
    app.Zahlen(1) = 7;
    app.ShipStatus = 20;
    app.NumberOfPirates = 40;
    Piratenfenster& w = Piratenfenster::instance(v.size);
    EXPECT_EQ(w.Piratentext(0).text(), "No ship is near, Quendal!");
    EXPECT_EQ(w.Piratentext(1).text(), "Your orders are to:");
    EXPECT_EQ(w.Piratentext(2).text(), "We have #Zahlen cannons");
    EXPECT_EQ(w.Seaworth(0).text(), "Current seaworthiness:");
    EXPECT_EQ(w.Seaworth(1).text(), "Perfect (100%)");
    EXPECT_EQ(w.textArea1(), "What shall we do, Quendal?");
    EXPECT_EQ(w.TextArea1().toPlainText(), "What shall we do, Quendal?");
    EXPECT_EQ(w.TextArea1().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(w.PlusLabel().text(), "+");
    EXPECT_EQ(w.pushButton1().text(), "Close");
    EXPECT_EQ(w.piratenButtonCaption(0), "Fight");
    EXPECT_EQ(w.piratenButtonCaption(1), "Run Away");
    EXPECT_EQ(w.piratenButtonCaption(2), "Throw Cargo\u2026");
    EXPECT_TRUE(w.Piratentext(2).wordWrap());
    // Masking to the horizontal bits lets any vertical alignment pass.
    EXPECT_EQ(w.Seaworth(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w.Piratentext(1).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_P(EncounterLayout, FontsScrollBarTimerAndButtons) {
    const Variant& v = GetParam();
    Piratenfenster& w = Piratenfenster::instance(v.size);
    EXPECT_EQ(w.TextArea1().font().pixelSize(), v.reportFont);
    EXPECT_EQ(w.PlusLabel().font().pixelSize(), v.plusFont);
    // These four controls use 12 px in every size class; only the report and plus fonts vary.
    for (QWidget* c : std::initializer_list<QWidget*>{&w.Piratentext(0), &w.Piratentext(2),
                                                      &w.Seaworth(1), &w.PiratenButton(2)})
        EXPECT_EQ(c->font().pixelSize(), 12);
    EXPECT_EQ(w.TextArea1().verticalScrollBarPolicy(),
              v.scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.TextArea1().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(w.TextArea1().isReadOnly());
    EXPECT_TRUE(w.TextArea1().tabChangesFocus());

    // The timer repeats each second and is already running when the window is built, not started
    // on opening.
    EXPECT_TRUE(w.Timer1().isActive());
    EXPECT_EQ(w.Timer1().interval(), 1000);
    EXPECT_FALSE(w.Timer1().isSingleShot());

    // No order answers Return: none is default or auto-default, nor is the hidden one.
    for (QPushButton* b :
         {&w.PiratenButton(0), &w.PiratenButton(1), &w.PiratenButton(2), &w.pushButton1()}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    // Without default or cancel buttons, Return and Escape have nothing to trigger.
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
}

TEST_P(EncounterLayout, TheArraysHaveTheirMembersAndNoOthers) {
    Piratenfenster& w = Piratenfenster::instance(GetParam().size);
    // Buttons and texts accept indices 0 to 2, Seaworth 0 and 1, and the canvas only 0. Anything
    // else throws NilObjectException, through the setters too.
    for (int64_t i : {0, 1, 2}) {
        EXPECT_NO_THROW(w.PiratenButton(i));
        EXPECT_NO_THROW(w.Piratentext(i));
    }
    EXPECT_NO_THROW(w.Seaworth(1));
    EXPECT_THROW(w.PiratenButton(3), platform::NilObjectException);
    EXPECT_THROW(w.Piratentext(-1), platform::NilObjectException);
    EXPECT_THROW(w.Seaworth(2), platform::NilObjectException);
    EXPECT_THROW(w.PiratenCanvas(1), platform::NilObjectException);
    EXPECT_THROW(w.setPiratenButtonEnabled(3, false), platform::NilObjectException);
    EXPECT_THROW(w.setPiratentext(3, "x"), platform::NilObjectException);
}

// Each instance is named after the variant's window name.
INSTANTIATE_TEST_SUITE_P(SizeClasses, EncounterLayout, ::testing::ValuesIn(kVariants),
                         [](const auto& test) { return std::string(test.param.name); });

// The window cannot grow: a line or caption too long for its place steps its font
// down (not below 8 points) until it fits, and a shorter text gets the design font back.
TEST_F(EncounterWindowTest, LongLinesAndCaptionsShowWholeInASmallerFont) {
    // Counts as fitting once the font has reached its 8-pixel floor, or when the text's advance
    // fits the room.
    const auto fits = [](const QWidget& control, const QString& text, int room) {
        return control.font().pixelSize() == 8 ||
               QFontMetrics(control.font()).horizontalAdvance(text) <= room;
    };
    // The German cargo caption is longer than the English one, so the shrinking shows at build
    // time.
    texts::setActiveLanguage("german");
    Piratenfenster& w = Piratenfenster::instance(0);
    QPushButton& cargo = w.PiratenButton(2);
    EXPECT_EQ(cargo.text(), "Ladung abwerfen\u2026");
    EXPECT_LT(cargo.font().pixelSize(), 12);
    // Eight pixels are kept back for the button's own margins. "Run Away" stays at 12, so only the
    // overlong caption shrinks.
    EXPECT_TRUE(fits(cargo, cargo.text(), cargo.width() - 8));
    EXPECT_EQ(w.PiratenButton(1).font().pixelSize(), 12);

    QLabel& ships = w.Piratentext(0);
    // A long fleet line shrinks its font, and a short line afterwards restores 12: the size is
    // worked out anew on each set.
    w.setPiratentext(0, "48 Schiffe von Sarokins Piratenflotte, Quendal!");
    EXPECT_LT(ships.font().pixelSize(), 12);
    EXPECT_TRUE(fits(ships, ships.text(), ships.width()));
    w.setPiratentext(0, "Ein Schiff greift an, Quendal!");
    EXPECT_EQ(ships.font().pixelSize(), 12);
    // The cannon line wraps onto its second row instead.
    w.setPiratentext(2, "Wir haben 12 Kanonen");
    EXPECT_EQ(w.Piratentext(2).font().pixelSize(), 12);
}

TEST_F(EncounterWindowTest, OnlyTheThreeSizeClassesHaveAWindow) {
    // Only 0, 1 and 2 are size classes. instance throws outside them, while find just answers
    // nullptr.
    EXPECT_THROW(Piratenfenster::instance(3), platform::OutOfBoundsException);
    EXPECT_THROW(Piratenfenster::instance(-1), platform::OutOfBoundsException);
    EXPECT_EQ(Piratenfenster::find(3), nullptr);
}

}  // namespace
