/*
 * Builds the end-of-game sheet from a table of control designs, then fills it from App each time
 * it opens. CreateControls walks kDesign once. It creates each control under the window or under
 * one of the two group boxes, and files the indexed labels, legend tags and radio buttons in their
 * control arrays. presentModal takes the shared instance and runs Event_Open to put the figures,
 * score and rating into the right column before showing the sheet. PushButton1_Action then starts
 * a new game or asks App to quit, depending on the chosen radio button.
 */
#include "ui/lifecycle/Endwindow640.h"

#include "engine/App.h"
#include "engine/Rating.h"
#include "platform/core/Environment.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/Pictures.h"
#include "shell/WindowFrames.h"
#include "texts/Endtexte.h"
#include "texts/Languages.h"

namespace {

// A function-local static, so the slot is created on first use; instance() and find() both go
// through it.
platform::WindowSlot<Endwindow640>& slot() {
    static platform::WindowSlot<Endwindow640> s;
    return s;
}

// Kind chooses the control type a design row creates. Box names the parent that holds it, and its
// values are what parentFor receives.
enum class Kind { Heading, Left, Right, Legend, Canvas, Box, Radio, Ok };
enum Box { InWindow = 0, InLegend = 1, InChoice = 2 };
using Text = std::string (*)(std::string_view);

// One row per control. index is its place in its control array, or for a Box row which group box
// it is. text is called once, with an empty argument, to get the caption.
struct Design {
    Kind kind;
    int64_t index;
    QRect rect;  // window coordinates
    Box inside;
    Text text;
    Qt::Alignment align;
    bool bold;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Fixed captions shaped like the Endtexte functions, so that every row's text column can hold any
// of them; the argument is ignored.
std::string none(std::string_view) {
    return {};
}
std::string upTo7999(std::string_view) {
    return "7 999";
}
std::string upTo49999(std::string_view) {
    return "49 999";
}
// Band indexes rating::kTitles directly, so title<4> names the band listed at the top of the
// legend and title<0> the bottom one.
template <int64_t Band>
std::string title(std::string_view) {
    return rating::kTitles[Band];
}
std::string ok(std::string_view) {
    return "OK";
}

// Every control in the order of creation; later ones lie in front of earlier ones.
const Design kDesign[] = {
    {Kind::Heading, 0, {20, 20, 324, 20}, InWindow, Endtexte::FinalStatusText, kLeft, true},
    {Kind::Left, 0, {8, 46, 161, 20}, InWindow, Endtexte::NetCashText, kRight, false},
    {Kind::Left, 1, {8, 67, 161, 20}, InWindow, Endtexte::ShipSizeTextleft, kRight, false},
    {Kind::Right, 1, {183, 67, 214, 20}, InWindow, Endtexte::ShipSizeTextRight, kLeft, false},
    {Kind::Left, 2, {8, 89, 161, 20}, InWindow, Endtexte::TradedForText1, kRight, false},
    {Kind::Right, 2, {183, 89, 161, 20}, InWindow, Endtexte::TradedForText2, kLeft, false},
    {Kind::Left, 3, {3, 113, 161, 20}, InWindow, Endtexte::YourScoreIsText, kRight, true},
    {Kind::Right, 0, {183, 46, 231, 20}, InWindow, none, kLeft, false},
    {Kind::Box, 1, {15, 173, 371, 142}, InWindow, Endtexte::LegendText, kLeft, false},
    {Kind::Left, 4, {207, 193, 142, 20}, InLegend, Endtexte::Einstufung4Text, kLeft, false},
    {Kind::Left, 5, {207, 216, 67, 20}, InLegend, Endtexte::Einstufung3Text, kRight, false},
    {Kind::Left, 6, {207, 239, 67, 20}, InLegend, Endtexte::Einstufung2Text, kRight, false},
    {Kind::Left, 7, {207, 262, 140, 20}, InLegend, Endtexte::Einstufung1Text, kRight, false},
    {Kind::Left, 8, {207, 285, 140, 20}, InLegend, Endtexte::Einstufung0Text, kRight, false},
    {Kind::Legend, 4, {43, 191, 114, 22}, InLegend, title<4>, kLeft, true},
    {Kind::Legend, 3, {43, 214, 114, 22}, InLegend, title<3>, kLeft, true},
    {Kind::Legend, 2, {43, 237, 114, 22}, InLegend, title<2>, kLeft, true},
    {Kind::Legend, 1, {43, 260, 114, 22}, InLegend, title<1>, kLeft, true},
    {Kind::Legend, 0, {43, 283, 114, 22}, InLegend, title<0>, kLeft, true},
    {Kind::Left, 9, {290, 239, 57, 20}, InLegend, upTo7999, kRight, false},
    {Kind::Left, 10, {290, 216, 57, 20}, InLegend, upTo49999, kRight, false},
    {Kind::Canvas, 0, {367, 8, 203, 153}, InWindow, none, kLeft, false},
    {Kind::Box, 2, {399, 173, 152, 142}, InWindow, Languages::FileNew, kLeft, false},
    {Kind::Radio, 0, {405, 193, 124, 20}, InChoice, Endtexte::PlayAgainText, kLeft, false},
    {Kind::Radio, 1, {405, 214, 124, 20}, InChoice, Languages::FileQuit, kLeft, false},
    {Kind::Ok, 0, {460, 260, 69, 20}, InChoice, ok, kLeft, false},
    {Kind::Left, 11, {3, 135, 161, 20}, InWindow, Endtexte::YourRatingText, kRight, false},
    {Kind::Right, 4, {183, 135, 156, 20}, InWindow, title<0>, kLeft, false},
    {Kind::Right, 3, {183, 113, 84, 20}, InWindow, none, kLeft, true},
};

}  // namespace

// The 570 by 330 size matches the rects in kDesign, and every control exists once the constructor
// returns.
Endwindow640::Endwindow640() : platform::Sheet(QSize(570, 330)) {
    shell::frameWindow(this, "Endwindow640");
    platform::setWindowCaption(this, Endtexte::FinalStatusText());
    CreateControls();
}

Endwindow640& Endwindow640::instance() {
    return slot().get();
}

Endwindow640* Endwindow640::find() {
    return slot().find();
}

// Event_Open runs before showModal so the figures are already in place when the sheet first
// appears.
void Endwindow640::presentModal() {
    Endwindow640& sheet = instance();
    sheet.Event_Open();
    sheet.showModal();
}

// Until the Box row for a group box has been processed, its member is still null, so in kDesign
// each box must come before the rows placed inside it.
QWidget* Endwindow640::parentFor(int box) {
    if (box == InLegend) return groupBox1_;
    if (box == InChoice) return groupBox2_;
    return this;
}

void Endwindow640::CreateControls() {
    for (const Design& d : kDesign) {
        QWidget* parent = parentFor(d.inside);
        QWidget* control = nullptr;
        // The caption is computed once per row, whatever kind of control the row turns out to
        // create.
        const std::string text = d.text({});
        switch (d.kind) {
            case Kind::Heading:
            case Kind::Left:
            case Kind::Right: {
                auto* label = new QLabel(parent);
                // Left and Right rows go into separate arrays under the same index, so
                // LinkeSpalte(3) is the score caption and RechteSpalte(3) the score value.
                if (d.kind == Kind::Left) left_.add(d.index, label);
                if (d.kind == Kind::Right) right_.add(d.index, label);
                if (d.kind == Kind::Heading) {
                    label->setObjectName(QStringLiteral("StaticText1"));
                    staticText1_ = label;
                }
                label->setAlignment(d.align);
                platform::setCaption(label, text);
                control = label;
                break;
            }
            case Kind::Legend: {
                // Tags of the legend: they take no focus and do nothing.
                auto& tag = legend_.add(d.index, new QPushButton(parent));
                tag.setFocusPolicy(Qt::NoFocus);
                tag.setAutoDefault(false);
                tag.setFlat(true);
                platform::setCaption(&tag, text);
                control = &tag;
                break;
            }
            case Kind::Canvas:
                canvas2_ = new shell::PictureCanvas(parent);
                canvas2_->setObjectName(QStringLiteral("Canvas2"));
                // The dark or bright picture is chosen inside a callable handed to the canvas, so
                // the appearance is checked when the canvas calls it rather than once here.
                canvas2_->setSource([] {
                    return platform::isDarkAppearance() ? Pictures::Qd640Dark()
                                                        : Pictures::Qd640Bright();
                });
                control = canvas2_;
                break;
            case Kind::Box: {
                auto* box = new QGroupBox(parent);
                // Index 1 is the legend box and any other index the choice box; the pointer stored
                // here is what parentFor hands to later rows.
                box->setObjectName(d.index == 1 ? QStringLiteral("GroupBox1")
                                                : QStringLiteral("GroupBox2"));
                (d.index == 1 ? groupBox1_ : groupBox2_) = box;
                platform::setCaption(box, text);
                control = box;
                break;
            }
            case Kind::Radio: {
                auto& choice = radio_.add(d.index, new QRadioButton(parent));
                platform::setCaption(&choice, text);
                control = &choice;
                break;
            }
            case Kind::Ok:
                pushButton1_ = new QPushButton(parent);
                pushButton1_->setObjectName(QStringLiteral("PushButton1"));
                platform::setCaption(pushButton1_, text);
                platform::onPress(pushButton1_, [this] { PushButton1_Action(); });
                setDefaultButton(pushButton1_);
                control = pushButton1_;
                break;
        }
        platform::placeInWindow(control, d.rect);
        // Every control gets the system font at the standard size, bold only where its row says
        // so.
        const QFont font = platform::systemFont(platform::kSystemFontSize, d.bold);
        control->setFont(font);
        // The choices' box cannot grow: a longer translation steps its font down.
        if (d.kind == Kind::Radio) platform::showWhole(static_cast<QRadioButton*>(control), font);
    }
}

// Selects play again first, then calls MillionaireMethode before NetWorth is read. The score is
// computed from net worth and months played. RangermittlungsMethode runs last because the rating
// title depends on that score.
void Endwindow640::Event_Open() {
    App& app = App::instance();
    Radio(0).setChecked(true);
    app.MillionaireMethode();
    platform::setCaption(&RechteSpalte(0), platform::intText(app.NetWorth));
    // t is a member string reused for each formatted line before it goes into its label.
    t = rating::shipSizeLine(app.ShipsHold, app.Zahlen(1));
    platform::setCaption(&RechteSpalte(1), t);
    t = rating::tradedForLine(app.PlayedYears, app.PlayedMonth);
    platform::setCaption(&RechteSpalte(2), t);
    // Kept in the Punkte member because RangermittlungsMethode reads it from there.
    Punkte = rating::score(app.NetWorth, app.PlayedMonth);
    platform::setCaption(&RechteSpalte(3), platform::intText(Punkte));
    RangermittlungsMethode();
}

// Turns Punkte into a rating title in RechteSpalte(4), so Punkte must be set before this is
// called.
void Endwindow640::RangermittlungsMethode() {
    t = rating::title(Punkte);
    platform::setCaption(&RechteSpalte(4), t);
}

// With play again chosen, the sheet closes before App starts the new game; with quit chosen, the
// sheet stays as it is while Beenden decides.
void Endwindow640::PushButton1_Action() {
    if (Radio(0).isChecked()) {
        close();
        App::instance().NeuesSpiel();  // touches nothing of this sheet afterwards
        return;
    }
    // A confirmed quit ends the process here; a refused one leaves the sheet open.
    App::instance().Beenden();
}
