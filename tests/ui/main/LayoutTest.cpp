/*
 * Checks the main window's layout as it stands after opening. kControls lists every control in
 * creation order with its name, the key of its parent and its rectangle in content coordinates,
 * and the first test compares window().controls() against it row by row. expectedParent turns a
 * key into the widget it names, and placeOf maps any nested control into content coordinates so
 * one table covers all levels. Further tests cover captions, fonts, design texts, the fixed size,
 * index accessors and the single instance. A test run for each language checks that every
 * caption's widest line fits its control.
 */
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace quendal_test {
namespace {

// One row of kControls; a null rect means only name and parent are checked.
struct Expected {
    const char* name;
    const char* parent;  // "window", "Gruppe(i)", "page0", "page1", "Rectangle1"
    QRect rect;          // window content coordinates
};

// Every control in creation order, where it stands once the window has opened: the
// overload picture and word lie over the hold figure then.
const std::vector<Expected> kControls = {
    {"Gruppe(0)", "window", {29, 50, 262, 91}},
    {"StatistikText(0)", "Gruppe(0)", {131, 73, 42, 67}},
    {"SeparatorV(0)", "Gruppe(0)", {187, 69, 2, 67}},
    {"Fenstertext(5)", "Gruppe(0)", {193, 103, 93, 20}},
    {"Fenstertext(13)", "Gruppe(0)", {193, 70, 93, 20}},
    {"Zahlentext(1)", "Gruppe(0)", {193, 120, 93, 20}},
    {"Zahlentext(6)", "Gruppe(0)", {193, 87, 93, 20}},
    {"Fenstertext(1)", "Gruppe(0)", {34, 73, 93, 67}},
    {"Gruppe(1)", "window", {305, 50, 262, 91}},
    {"StatistikText(1)", "Gruppe(1)", {412, 73, 42, 67}},
    {"SeparatorV(1)", "Gruppe(1)", {472, 69, 1, 67}},
    {"Fenstertext(2)", "Gruppe(1)", {310, 73, 93, 67}},
    {"Fenstertext(11)", "Gruppe(1)", {472, 70, 93, 20}},
    {"Fenstertext(12)", "Gruppe(1)", {472, 103, 93, 20}},
    {"Zahlentext(4)", "Gruppe(1)", {472, 87, 93, 20}},
    {"Zahlentext(5)", "Gruppe(1)", {472, 120, 93, 20}},
    {"Fenstertext(4)", "window", {20, 156, 64, 20}},
    {"Zahlentext(0)", "window", {88, 156, 203, 20}},
    {"Fenstertext(6)", "window", {305, 156, 51, 20}},
    {"Zahlentext(2)", "window", {363, 156, 202, 20}},
    {"Fenstertext(7)", "window", {310, 265, 255, 20}},
    {"Gruppe(2)", "window", {29, 194, 262, 91}},
    {"StatistikText(2)", "Gruppe(2)", {131, 217, 42, 67}},
    {"Fenstertext(3)", "Gruppe(2)", {34, 217, 93, 67}},
    {"SeparatorH(1)", "window", {29, 148, 538, 4}},
    {"SeparatorH(2)", "window", {29, 177, 538, 4}},
    {"Fenstertext(8)", "window", {29, 14, 73, 20}},
    {"Fenstertext(0)", "window", {107, 14, 166, 20}},
    {"SeparatorH(0)", "window", {27, 35, 538, 4}},
    {"Fenstertext(9)", "window", {295, 14, 83, 20}},
    {"Fenstertext(10)", "window", {310, 228, 257, 20}},
    {"Textwert(0)", "window", {310, 244, 255, 20}},
    {"Datum", "window", {390, 14, 164, 20}},
    {"Fenstertext(14)", "window", {310, 194, 257, 20}},
    {"Zahlentext(7)", "window", {305, 211, 260, 20}},
    {"Canvas2", "window", {193, 87, 93, 22}},
    {"Textwert(1)", "window", {193, 87, 93, 20}},
    {"PagePanel1", "window", {-1, 288, 596, 86}},
    {"CompradorTextfield", "page1", {46, 288, 521, 66}},
    {"SeparatorH(3)", "page0", {29, 322, 538, 4}},
    {"SonstigerText(0)", "page0", {29, 334, 538, 20}},
    {"Zahlentext(3)", "page0", {310, 286, 257, 20}},
    {"Rectangle1", "page1", {29, 288, 17, 66}},
    {"Canvas1", "Rectangle1", {32, 291, 14, 19}},
    {"Toolbar6401", "toolbar", {}},
    {"BgRectangle", "window", {566, 0, 100, 100}},
};

class LayoutTest : public MainWindowTest {
  protected:
    // Maps a key to a widget. window means the central content widget, not the window; toolbar
    // means the window itself; page0 and page1 are the panel's pages. Any other key is looked up
    // by object name, giving null when no child has it.
    QWidget* expectedParent(const std::string& parent) {
        Fenster1& w = window();
        if (parent == "window") return &content();
        if (parent == "page0") return w.PagePanel1().widget(0);
        if (parent == "page1") return w.PagePanel1().widget(1);
        if (parent == "toolbar") return &w;
        return w.findChild<QWidget*>(QString::fromLatin1(parent.c_str()));
    }
};

TEST_F(LayoutTest, EveryControlHasItsNameParentAndPlaceInCreationOrder) {
    // controls() is indexed in step with kControls, so a control added or moved breaks every row
    // after it. The count of 46 is checked as well, so the table and the window cannot shrink
    // together unnoticed.
    const std::vector<QWidget*>& controls = window().controls();
    ASSERT_EQ(controls.size(), kControls.size());
    ASSERT_EQ(controls.size(), 46u);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const Expected& e = kControls[i];
        SCOPED_TRACE(e.name);
        QWidget* control = controls[i];
        EXPECT_EQ(control->objectName().toStdString(), e.name);
        EXPECT_EQ(control->parentWidget(), expectedParent(e.parent));
        // Toolbar6401 has a null rect and is checked by name and parent only.
        if (e.rect.isNull()) continue;
        EXPECT_EQ(QRect(placeOf(*control), control->size()), e.rect);
    }
}

// Positions relative to parents add up to the table: Gruppe(0) at 29, 50 plus 164, 37 gives
// Zahlentext(6) at 193, 87, and page 0 at -1, 288 plus 311, -2 gives Zahlentext(3) at 310, 286.
TEST_F(LayoutTest, ChildrenArePlacedInTheirParentsCoordinates) {
    Fenster1& w = window();
    EXPECT_EQ(w.CompradorTextfield().pos(), QPoint(47, 0));
    EXPECT_EQ(w.Zahlentext(6).pos(), QPoint(164, 37));
    EXPECT_EQ(w.Canvas1().pos(), QPoint(3, 3));
    EXPECT_EQ(w.Zahlentext(3).pos(), QPoint(311, -2));
}

TEST_F(LayoutTest, LaterControlsLieAboveEarlierOnes) {
    // Qt paints siblings in the order of their parent's children.
    const std::vector<QWidget*>& controls = window().controls();
    // Every pair is compared, not only neighbours, so any inversion among siblings is reported by
    // name; pairs whose parent is the window itself are skipped.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* parent = controls[i]->parentWidget();
            if (parent != controls[j]->parentWidget() || parent == &window()) continue;
            const QObjectList& order = parent->children();
            EXPECT_LT(order.indexOf(controls[i]), order.indexOf(controls[j]))
                << controls[i]->objectName().toStdString() << " above "
                << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(LayoutTest, CaptionsFontsAndAlignmentsAtCreation) {
    struct Caption {
        const char* name;
        const char* text;
        bool bold;
        Qt::Alignment horizontal;
    };
    // The three goods columns share one four-line caption; the value labels start empty and carry
    // only their alignment.
    const Caption captions[] = {
        {"Fenstertext(1)", "Opium\nSilk\nArms\nGeneral Cargo", false, Qt::AlignLeft},
        {"Fenstertext(2)", "Opium\nSilk\nArms\nGeneral Cargo", false, Qt::AlignLeft},
        {"Fenstertext(3)", "Opium\nSilk\nArms\nGeneral Cargo", false, Qt::AlignLeft},
        {"Fenstertext(4)", "Cash:", true, Qt::AlignRight},
        {"Fenstertext(5)", "Cannons:", true, Qt::AlignHCenter},
        {"Fenstertext(6)", "Bank:", true, Qt::AlignRight},
        {"Fenstertext(7)", "In dept with Elder Morrek with:", true, Qt::AlignHCenter},
        {"Fenstertext(8)", "Firm:", true, Qt::AlignRight},
        {"Fenstertext(9)", "Date:", true, Qt::AlignRight},
        {"Fenstertext(10)", "Current location:", true, Qt::AlignHCenter},
        {"Fenstertext(11)", "In Use:", true, Qt::AlignHCenter},
        {"Fenstertext(12)", "Vacant:", true, Qt::AlignHCenter},
        {"Fenstertext(13)", "Hold:", true, Qt::AlignHCenter},
        {"Fenstertext(14)", "Current ship\u00B4s status:", true, Qt::AlignHCenter},
        {"Textwert(1)", "Overload", true, Qt::AlignHCenter},
        {"SonstigerText(0)", "A game based on the Chinese trade of the 1800\u00B4s", false,
         Qt::AlignHCenter},
        {"Zahlentext(0)", "", false, Qt::AlignLeft},
        {"Zahlentext(2)", "", false, Qt::AlignLeft},
        {"Zahlentext(6)", "", false, Qt::AlignHCenter},
        {"StatistikText(1)", "", false, Qt::AlignLeft},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        auto* label = window().findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.text);
        // Every caption is set to 12 pixels at creation.
        EXPECT_EQ(label->font().pixelSize(), 12);
        EXPECT_EQ(label->font().bold(), c.bold);
        // The mask drops the vertical bits, so only the horizontal alignment is compared.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        // Plain text makes Qt show each caption as written and never read it as rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    const char* groups[][2] = {{"Gruppe(0)", "Ship"},
                               {"Gruppe(1)", "Hong Kong Warehouse"},
                               {"Gruppe(2)", "Present prices per unit at this location:"}};
    for (const auto& g : groups) {
        auto* box = window().findChild<QGroupBox*>(QString::fromLatin1(g[0]));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title().toStdString(), g[1]);
        EXPECT_TRUE(box->font().bold());
    }
    EXPECT_EQ(window().Textwert(1).palette().color(QPalette::WindowText), QColor(0xED, 0x18, 0x1E));
    EXPECT_EQ(window().CompradorTextfield().font().pixelSize(), 10);
    EXPECT_TRUE(window().CompradorTextfield().isReadOnly());
}

// Until a refresh writes model values, these labels keep their design texts.
TEST_F(LayoutTest, DesignTextsShowUntilTheFirstRefresh) {
    Fenster1& w = window();
    EXPECT_EQ(w.Textwert(0).text(), "Hong Kong");
    EXPECT_EQ(w.Datum().text(), "January 15, 1860");
    EXPECT_EQ(w.Zahlentext(7).text(), "%");
    EXPECT_EQ(w.Zahlentext(3).text(), "0");
    for (int64_t i : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(w.Zahlentext(i).text(), "") << i;
    for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(w.StatistikText(i).text(), "") << i;
    EXPECT_EQ(w.Fenstertext(0).text(), "");
}

TEST_F(LayoutTest, TheWindowHasItsFixedSizeAndTitle) {
    Fenster1& w = window();
    EXPECT_EQ(content().size(), QSize(595, 374));
    // Equal minimum and maximum sizes fix the size, and only the minimize button is offered.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), "Quendal (macOS) Remake");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.isVisible());
}

// Even after a location change and a refresh, BgRectangle stays hidden and disabled.
TEST_F(LayoutTest, TheBackgroundRectangleIsNeverSeen) {
    Fenster1& w = window();
    app.NeuerOrt = 3;
    app.aktualisiereOrt();
    refresh();
    EXPECT_FALSE(w.BgRectangle().isVisible());
    EXPECT_FALSE(w.BgRectangle().isEnabled());
}

// Fenstertext runs from 0 to 14, and SonstigerText has only index 0; an index past the end raises
// NilObjectException.
TEST_F(LayoutTest, MembersAreReachedByIndexAndMissingOnesRaise) {
    Fenster1& w = window();
    EXPECT_EQ(w.Fenstertext(14).objectName(), "Fenstertext(14)");
    EXPECT_EQ(w.SeparatorH(3).objectName(), "SeparatorH(3)");
    EXPECT_THROW(w.Fenstertext(15), platform::NilObjectException);
    EXPECT_THROW(w.SonstigerText(1), platform::NilObjectException);
}

// find() never builds the window, while instance() builds it on the first call and returns the
// same one after. The fixture's destructor deletes it, so each test starts with none.
TEST_F(LayoutTest, TheAccessorBuildsOneWindow) {
    EXPECT_EQ(Fenster1::find(), nullptr);
    Fenster1& first = Fenster1::instance();
    EXPECT_EQ(&Fenster1::instance(), &first);
    EXPECT_EQ(Fenster1::find(), &first);
}

// Every label and group caption shows its whole text, in both languages, after the
// window's first refresh: measured with the control's own font, its widest line fits
// the control (a caption fits between the indents of its box). Where German cannot
// fit in the design font, the font is smaller, never the window larger.
class TextsFit : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

// Splits on line breaks because the goods captions hold four lines and only the widest must fit;
// an empty text measures 0.
int widestLine(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

TEST_P(TextsFit, EveryLabelAndCaptionShowsItsWholeText) {
    texts::setActiveLanguage(GetParam());
    // A new game is started in the chosen language. Cash and bank get nine-digit sums, which the
    // money form shows as 123 Million and 987 Million, the widest figures the test uses.
    newQuietGame();
    app.Zahlen(0) = 123456789;
    app.Zahlen(2) = 987654321;
    refresh();
    int checked = 0;
    for (QWidget* control : window().controls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Only QLabel and QGroupBox controls are measured; the other controls are passed over.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            ++checked;
            EXPECT_LE(widestLine(label->font(), label->text()), label->contentsRect().width())
                << label->text().toStdString();
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            ++checked;
            // The 16 pixels added to the title width stand for the box's indents.
            EXPECT_LE(widestLine(box->font(), box->title()) + 16, box->width())
                << box->title().toStdString();
        }
    }
    // Counting 33 measured controls keeps one that changed type from dropping out silently, and
    // the width check shows the window never grows to fit.
    EXPECT_EQ(checked, 33);
    EXPECT_EQ(window().width(), 595);
    // The German price caption is too long for its box in the design font.
    if (std::string(GetParam()) == "german") {
        EXPECT_LT(window().Gruppe(2).font().pixelSize(), 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("english", "german"));

}  // namespace
}  // namespace quendal_test
