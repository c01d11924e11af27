/*
 * Builds the resizable partial-repair sheet. It shows a damage line, the offer line, a group with
 * a slider between two end labels and a selection line, and OK and Cancel buttons. The constructor
 * sets the size limits, builds the controls and calls Event_Open. Event_Open takes its figures
 * from shipyard::partialRepair and either sets up the slider range and end labels, or disables the
 * slider, hides the end labels and disables OK when the cash is short. Moving the slider updates
 * Gesamtkosten and Vorgabe, which OK passes to bookRepair. anchors_ moves the controls on every
 * resize.
 */
#include "shipyard/ReparaturFenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "engine/App.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shipyard/Repairs.h"
#include "shipyard/SheetParts.h"
#include "texts/Languages.h"
#include "texts/Schiffsreparaturtexte.h"

namespace {

platform::WindowSlot<ReparaturFenster>& slot() {
    static platform::WindowSlot<ReparaturFenster> sheets;
    return sheets;
}

// Cancel is 0 and OK is 1, the reverse of the ship and choice sheets.
constexpr int64_t kCancel = 0;
constexpr int64_t kOK = 1;
constexpr int64_t kLowest = 0;
constexpr int64_t kHighest = 1;

// The design, in window coordinates at the design width; the anchors keep it at
// every other width.
const QSize kDesign{600, 264};
// Both limits keep the height at 264, so only the width can change, from 450 to 1024.
const QSize kSmallest{450, 264};
const QSize kLargest{1024, 264};
// The opening width for each App.WndwSize, 0 to 2.
constexpr std::array<int, 3> kWidths{450, 500, 600};

// One control's design rectangle together with the edges it is held to.
struct Place {
    QRect rect;
    unsigned anchors;
};
using namespace trade;
const Place kBeginn{{20, 20, 560, 20}, Left | Top | Right};
const Place kOffer{{20, 52, 560, 40}, Left | Top | Right};
const Place kOKButton{{512, 231, 69, 20}, Right | Bottom};
const Place kCancelButton{{390, 231, 98, 20}, Right | Bottom};
const Place kGroup{{20, 104, 563, 105}, Left | Top | Right};
const Place kLowestEnd{{32, 175, 59, 20}, Left | Top};
const Place kHighestEnd{{512, 175, 59, 20}, Right};
const Place kSlider{{40, 140, 523, 23}, Left | Top | Right};
const Place kSelection{{84, 175, 432, 20}, Left | Top | Right};

// 43 gives "43%".
std::string percent(int64_t value) {
    return platform::intText(value) + "%";
}

}  // namespace

// anchors_ is built with the design size before CreateControls records each control in it.
ReparaturFenster::ReparaturFenster() : Sheet(kDesign), anchors_(kDesign) {
    shipyard::frameSheet(this, "ReparaturFenster", Schiffsreparaturtexte::SchiffsreparaturTitel());
    setMinimumSize(kSmallest);
    setMaximumSize(kLargest);
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    Event_Open();
}

ReparaturFenster& ReparaturFenster::instance() {
    return slot().get();
}

ReparaturFenster* ReparaturFenster::find() {
    return slot().find();
}

void ReparaturFenster::Event_ScaleFactorChanged() {
    update();
}

void ReparaturFenster::CreateControls() {
    // Records the control with its design rectangle and edges, so later resizes move it.
    const auto anchor = [this](QWidget* control, const Place& place) {
        anchors_.add(control, place.rect, place.anchors);
    };
    beginn_ = shipyard::makeLabel(this, QStringLiteral("Beginn"), kBeginn.rect,
                                  Schiffsreparaturtexte::SRF2Text(), true, true);
    anchor(beginn_, kBeginn);
    offer_ = shipyard::makeLabel(this, QStringLiteral("StaticText1"), kOffer.rect,
                                 Schiffsreparaturtexte::SRF3LesserText(), false, true);
    anchor(offer_, kOffer);

    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { ShipButtons_Action(i); });
    QPushButton& ok = shipyard::addButton(buttons_, kOK, this, kOKButton.rect, "OK");
    setDefaultButton(&ok);
    anchor(&ok, kOKButton);
    QPushButton& cancel =
        shipyard::addButton(buttons_, kCancel, this, kCancelButton.rect, Languages::Cancelbutton());
    setCancelButton(&cancel);
    anchor(&cancel, kCancelButton);

    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("GroupBox1"));
    platform::setCaption(group_, Schiffsreparaturtexte::SchiffsreparaturGroupBoxTitel());
    group_->setFont(platform::systemFont());
    anchor(group_, kGroup);

    // "43" and "100" are only design captions; Event_Open replaces them when the repair is
    // affordable.
    QLabel& lowest = shipyard::addLabel(ends_, kLowest, group_, kLowestEnd.rect, "43");
    anchor(&lowest, kLowestEnd);
    QLabel& highest = shipyard::addLabel(ends_, kHighest, group_, kHighestEnd.rect, "100");
    highest.setAlignment(Qt::AlignRight | Qt::AlignTop);
    anchor(&highest, kHighestEnd);

    slider_ = new platform::AmountSlider(group_);
    slider_->setObjectName(QStringLiteral("Slider1"));
    // Only the design range and steps; Event_Open sets the real minimum, maximum, value and page
    // step.
    slider_->setRange(1, 100);
    slider_->setValue(0);
    slider_->setLineStep(1);
    slider_->setPageStep(20);
    anchor(slider_, kSlider);
    // Each move of the slider reprices and shows the selection.
    platform::onEvent(slider_, &platform::AmountSlider::moved, [this] { Slider1_ValueChanged(); });

    selection_ = shipyard::makeLabel(group_, QStringLiteral("Auswahltext"), kSelection.rect,
                                     Schiffsreparaturtexte::SchiffsReparaturMitte());
    selection_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    anchor(selection_, kSelection);
}

void ReparaturFenster::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    if (size < 0 || size > 2) return;
    // WndwSize 0 opens the sheet at 450x264, 1 at 500x264 and 2 at the 600x264 design size.
    resize(kWidths[static_cast<std::size_t>(size)], kDesign.height());
    anchors_.apply(this->size());  // a sheet not yet shown has its resize event pending
}

void ReparaturFenster::resizeEvent(QResizeEvent* event) {
    Sheet::resizeEvent(event);
    // Runs for every resize, including the player's drags between the size limits.
    anchors_.apply(size());
    // selection_ stays null until CreateControls builds it, so a resize before that skips the fit.
    if (selection_) platform::showWhole(selection_, platform::systemFont());
}

void ReparaturFenster::showSelection(const std::string& text) {
    shipyard::showText(selection_, text);
    // One line between the end labels: the shortfall line of the smallest class takes
    // a smaller font rather than lose both its ends.
    platform::showWhole(selection_, platform::systemFont());
}

void ReparaturFenster::Event_Open() {
    SetWndwSize();
    slider_->setEnabled(true);
    App& app = App::instance();
    const shipyard::PartialRepair r =
        shipyard::partialRepair(app.ShipStatus, shipyard::repairCostPerPercent(app), app.Zahlen(0));
    ZuReparieren = r.ZuReparieren;
    shipyard::showText(beginn_, shipyard::damageLine(ZuReparieren));
    Min = r.Min;
    // The slider starts at Min, the same value as Vorgabe.
    slider_->setMinimum(Min);
    slider_->setValue(Min);
    Kosten = r.Kosten;
    Vorgabe = r.Vorgabe;
    Gesamtkosten = r.Gesamtkosten;
    // When the cash is short, OK stays disabled, so bookRepair is never reached with the lowest
    // price unpaid.
    if (!r.affordable) {
        showSelection(shipyard::partialShortfallLine(r.Gesamtkosten));
        slider_->setEnabled(false);
        ends_(kLowest).hide();
        ends_(kHighest).hide();
        buttons_(kOK).setEnabled(false);
    } else {
        buttons_(kOK).setEnabled(true);
        Max = r.Max;
        // Shown before the maximum is set; the value is Min, so with 5 per percent the line gives
        // 43 and 215.
        showSelection(shipyard::selectionLine(slider_->value(), Kosten));
        slider_->setMaximum(Max);
        ends_(kLowest).show();
        ends_(kHighest).show();
        shipyard::showText(&ends_(kLowest), percent(Min));
        shipyard::showText(&ends_(kHighest), percent(Max));
    }
    shipyard::showText(offer_, shipyard::partialOfferLine(Kosten));
    // A step of 0 keeps the 20 set in CreateControls.
    if (r.pageStep > 0) slider_->setPageStep(r.pageStep);
}

void ReparaturFenster::Slider1_ValueChanged() {
    const int64_t v = slider_->value();
    // At 60 with 5 per percent, Gesamtkosten becomes 300 and Vorgabe 60.
    Gesamtkosten = shipyard::repairPrice(v, Kosten);
    showSelection(shipyard::selectionLine(v, Kosten));
    Vorgabe = v;
}

void ReparaturFenster::ShipButtons_Action(int64_t index) {
    App& app = App::instance();
    // Cancel books nothing. bookRepair refreshes nothing itself, so aktualisieren runs after
    // closing on either path.
    if (index == kOK) shipyard::bookRepair(app, Vorgabe, Gesamtkosten);
    close();
    app.aktualisieren();
}
