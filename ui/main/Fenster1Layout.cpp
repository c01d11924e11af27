/*
 * Describes the main window as one static table of control rows, built on the first call and read
 * by the window's building, placing and font-fitting code. Each row gives a set and index, a kind,
 * a parent, a rect in window-content coordinates, a font size and weight, an alignment, a line
 * mode, a caption function, a design text, a picture name and a colour. Row order matters:
 * controls are created in that order, each parent precedes its children, and a row's position ties
 * it to the matching entry in Fenster1's controls_.
 */
#include "ui/main/Fenster1Layout.h"

#include "platform/widgets/Geometry.h"
#include "texts/GeldTexte.h"
#include "texts/Schiffstexte.h"
#include "texts/Warentexte.h"
#include "texts/quendaltexte.h"

namespace mainwindow {

// Gives four goods names separated by '\r', one per line of the multiline goods labels. It has a
// caption's signature, so rows use it directly as their caption.
std::string goodsList(std::string_view language) {
    return Warentexte::Waren1(language) + '\r' + Warentexte::Waren2(language) + '\r' +
           Warentexte::Waren3(language) + '\r' + Warentexte::Waren4(language);
}

QString controlName(const ControlRow& row) {
    // An index below 0 marks a single control such as Datum or Canvas2, which keeps the plain set
    // name. Array members take their name from platform::memberName with the set and index.
    if (row.index < 0) return QString::fromLatin1(row.set);
    return platform::memberName(row.set, row.index);
}

namespace {

// kNone marks a row with no colour; the other values are 0xRRGGBB.
constexpr int32_t kNone = kNoColour;
// Colours the overload word, Textwert 1.
constexpr int32_t kRed = 0xED181E;
// The first fill for the report field and Rectangle1; Event_Paint replaces it with a grey that
// depends on the appearance.
constexpr int32_t kDesignGrey = 0xB3B3B3;
// The colour of BgRectangle, which is kept hidden and disabled.
constexpr int32_t kBlack = 0x000000;

using K = Kind;
using P = Parent;
using A = Align;

}  // namespace

// The static local is built once, on the first call, and lives until the program ends, so
// references into it stay valid. Rows with a caption function have no design text, and rows with a
// design text have no caption. Textwert 1 and Canvas2 are placed near the top here, but Event_Open
// moves both onto Zahlentext 6. PagePanel1 starts at x -1 and is 596 wide. The toolbar row has an
// empty rect. BgRectangle starts at x 566, beyond the other controls.
const std::vector<ControlRow>& controlTable() {
    // clang-format off
    static const std::vector<ControlRow> table = {
        // set, index, kind, parent, {left, top, width, height}, font, bold, align, multiline,
        // caption, design text, picture, colour
        {"Gruppe", 0, K::GroupBox, P::Window, {29, 50, 262, 91}, 12, true, A::Default, false, Schiffstexte::Schiffswort, nullptr, nullptr, kNone},
        {"StatistikText", 0, K::Label, P::Gruppe0, {131, 73, 42, 67}, 12, false, A::Default, true, nullptr, "", nullptr, kNone},
        {"SeparatorV", 0, K::SeparatorV, P::Gruppe0, {187, 69, 2, 67}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"Fenstertext", 5, K::Label, P::Gruppe0, {193, 103, 93, 20}, 12, true, A::Center, false, quendaltexte::KanonenMehrzahlwort, nullptr, nullptr, kNone},
        {"Fenstertext", 13, K::Label, P::Gruppe0, {193, 70, 93, 20}, 12, true, A::Center, false, Schiffstexte::ShipsHold, nullptr, nullptr, kNone},
        {"Zahlentext", 1, K::Label, P::Gruppe0, {193, 120, 93, 20}, 12, false, A::Center, false, nullptr, "", nullptr, kNone},
        {"Zahlentext", 6, K::Label, P::Gruppe0, {193, 87, 93, 20}, 12, false, A::Center, false, nullptr, "", nullptr, kNone},
        {"Fenstertext", 1, K::Label, P::Gruppe0, {34, 73, 93, 67}, 12, false, A::Default, true, goodsList, nullptr, nullptr, kNone},
        {"Gruppe", 1, K::GroupBox, P::Window, {305, 50, 262, 91}, 12, true, A::Default, false, Warentexte::Warenhauswort, nullptr, nullptr, kNone},
        {"StatistikText", 1, K::Label, P::Gruppe1, {412, 73, 42, 67}, 12, false, A::Default, true, nullptr, "", nullptr, kNone},
        {"SeparatorV", 1, K::SeparatorV, P::Gruppe1, {472, 69, 1, 67}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"Fenstertext", 2, K::Label, P::Gruppe1, {310, 73, 93, 67}, 12, false, A::Default, true, goodsList, nullptr, nullptr, kNone},
        {"Fenstertext", 11, K::Label, P::Gruppe1, {472, 70, 93, 20}, 12, true, A::Center, false, Warentexte::WareHouseInUseText, nullptr, nullptr, kNone},
        {"Fenstertext", 12, K::Label, P::Gruppe1, {472, 103, 93, 20}, 12, true, A::Center, false, Warentexte::WareHouseVacantText, nullptr, nullptr, kNone},
        {"Zahlentext", 4, K::Label, P::Gruppe1, {472, 87, 93, 20}, 12, false, A::Center, false, nullptr, "", nullptr, kNone},
        {"Zahlentext", 5, K::Label, P::Gruppe1, {472, 120, 93, 20}, 12, false, A::Center, false, nullptr, "", nullptr, kNone},
        {"Fenstertext", 4, K::Label, P::Window, {20, 156, 64, 20}, 12, true, A::Right, false, GeldTexte::Bargeldwort, nullptr, nullptr, kNone},
        {"Zahlentext", 0, K::Label, P::Window, {88, 156, 203, 20}, 12, false, A::Default, false, nullptr, "", nullptr, kNone},
        {"Fenstertext", 6, K::Label, P::Window, {305, 156, 51, 20}, 12, true, A::Right, false, GeldTexte::Bankkontowort, nullptr, nullptr, kNone},
        {"Zahlentext", 2, K::Label, P::Window, {363, 156, 202, 20}, 12, false, A::Default, false, nullptr, "", nullptr, kNone},
        {"Fenstertext", 7, K::Label, P::Window, {310, 265, 255, 20}, 12, true, A::Center, false, quendaltexte::Schuldenwort, nullptr, nullptr, kNone},
        {"Gruppe", 2, K::GroupBox, P::Window, {29, 194, 262, 91}, 12, true, A::Default, false, quendaltexte::PreiseTitel, nullptr, nullptr, kNone},
        {"StatistikText", 2, K::Label, P::Gruppe2, {131, 217, 42, 67}, 12, false, A::Default, true, nullptr, "", nullptr, kNone},
        {"Fenstertext", 3, K::Label, P::Gruppe2, {34, 217, 93, 67}, 12, false, A::Default, true, goodsList, nullptr, nullptr, kNone},
        {"SeparatorH", 1, K::SeparatorH, P::Window, {29, 148, 538, 4}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"SeparatorH", 2, K::SeparatorH, P::Window, {29, 177, 538, 4}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"Fenstertext", 8, K::Label, P::Window, {29, 14, 73, 20}, 12, true, A::Right, false, quendaltexte::FirmaWort, nullptr, nullptr, kNone},
        {"Fenstertext", 0, K::Label, P::Window, {107, 14, 166, 20}, 12, false, A::Default, false, nullptr, "", nullptr, kNone},
        {"SeparatorH", 0, K::SeparatorH, P::Window, {27, 35, 538, 4}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"Fenstertext", 9, K::Label, P::Window, {295, 14, 83, 20}, 12, true, A::Right, false, quendaltexte::Datumtext, nullptr, nullptr, kNone},
        {"Fenstertext", 10, K::Label, P::Window, {310, 228, 257, 20}, 12, true, A::Center, false, quendaltexte::LocationText, nullptr, nullptr, kNone},
        {"Textwert", 0, K::Label, P::Window, {310, 244, 255, 20}, 12, false, A::Center, false, nullptr, "Hong Kong", nullptr, kNone},
        {"Datum", -1, K::Label, P::Window, {390, 14, 164, 20}, 12, false, A::Default, false, nullptr, "January 15, 1860", nullptr, kNone},
        {"Fenstertext", 14, K::Label, P::Window, {310, 194, 257, 20}, 12, true, A::Center, false, Schiffstexte::ShipStatusText, nullptr, nullptr, kNone},
        {"Zahlentext", 7, K::Label, P::Window, {305, 211, 260, 20}, 12, false, A::Center, false, nullptr, "%", nullptr, kNone},
        {"Canvas2", -1, K::Canvas, P::Window, {193, 1, 93, 22}, 0, false, A::Default, false, nullptr, nullptr, "Overloadengl640", kNone},
        {"Textwert", 1, K::Label, P::Window, {198, 14, 93, 20}, 12, true, A::Center, false, Schiffstexte::OverloadText, nullptr, nullptr, kRed},
        {"PagePanel1", -1, K::PagePanel, P::Window, {-1, 288, 596, 86}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"CompradorTextfield", -1, K::TextArea, P::Page1, {46, 288, 521, 66}, 10, false, A::Default, true, nullptr, "", nullptr, kDesignGrey},
        {"SeparatorH", 3, K::SeparatorH, P::Page0, {29, 322, 538, 4}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"SonstigerText", 0, K::Label, P::Page0, {29, 334, 538, 20}, 12, false, A::Center, false, quendaltexte::Untertitel, nullptr, nullptr, kNone},
        {"Zahlentext", 3, K::Label, P::Page0, {310, 286, 257, 20}, 12, false, A::Center, false, nullptr, "0", nullptr, kNone},
        {"Rectangle1", -1, K::Rectangle, P::Page1, {29, 288, 17, 66}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kDesignGrey},
        {"Canvas1", -1, K::Canvas, P::Rectangle1, {32, 291, 14, 19}, 0, false, A::Default, false, nullptr, nullptr, "CompradorClose640", kNone},
        {"Toolbar6401", -1, K::Toolbar, P::Window, {}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kNone},
        {"BgRectangle", -1, K::Rectangle, P::Window, {566, 0, 100, 100}, 0, false, A::Default, false, nullptr, nullptr, nullptr, kBlack},
    };
    // clang-format on
    return table;
}

}  // namespace mainwindow
