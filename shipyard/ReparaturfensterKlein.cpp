/*
 * Builds the fixed 500 x 198 full-repair sheet, fills it once from the App when it is constructed,
 * and books the repair when OK is pressed. The constructor frames the sheet, creates the labels,
 * buttons and emblem, and hooks both scale-change handlers. It then runs Event_Open, which needs
 * those controls to exist already. Event_Open stores the figures from shipyard::fullRepair in the
 * public fields, and Repairbutton_Action later reads Gesamtkosten from them. One sheet lives in a
 * file-local WindowSlot that instance and find share.
 */
#include "shipyard/ReparaturfensterKlein.h"

#include <QLabel>
#include <QPushButton>

#include "engine/App.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shipyard/Repairs.h"
#include "shipyard/SheetParts.h"
#include "texts/Languages.h"
#include "texts/Schiffsreparaturtexte.h"

namespace {

// A function-local static, so the slot is built on first use and shared by instance and find.
platform::WindowSlot<ReparaturfensterKlein>& slot() {
    static platform::WindowSlot<ReparaturfensterKlein> sheets;
    return sheets;
}

// Indices into the button array and the label array; OK is element 0 although it sits to the right
// of Cancel (x 411 against 301).
constexpr int64_t kOK = 0;
constexpr int64_t kCancel = 1;
constexpr int64_t kDamage = 0;
constexpr int64_t kOffer = 1;

}  // namespace

ReparaturfensterKlein::ReparaturfensterKlein() : Sheet(QSize(500, 198)) {
    shipyard::frameSheet(this, "ReparaturfensterKlein",
                         Schiffsreparaturtexte::SchiffsreparaturTitel());
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    platform::onScaleChange(picture_, [this] { Canvas1_ScaleFactorChanged(); });
    // Runs last because it writes into texts_ and buttons_, which CreateControls has just filled.
    Event_Open();
}

ReparaturfensterKlein& ReparaturfensterKlein::instance() {
    return slot().get();
}

ReparaturfensterKlein* ReparaturfensterKlein::find() {
    return slot().find();
}

void ReparaturfensterKlein::Event_ScaleFactorChanged() {
    update();
}

void ReparaturfensterKlein::Canvas1_ScaleFactorChanged() {
    picture_->update();
}

void ReparaturfensterKlein::CreateControls() {
    shipyard::addLabel(texts_, kDamage, this, {20, 20, 460, 20}, "");
    shipyard::addLabel(texts_, kOffer, this, {20, 52, 460, 68}, "", true);

    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { Repairbutton_Action(i); });
    setDefaultButton(&shipyard::addButton(buttons_, kOK, this, {411, 158, 69, 20}, "OK"));
    setCancelButton(&shipyard::addButton(buttons_, kCancel, this, {301, 158, 98, 20},
                                         Languages::Cancelbutton()));
    picture_ = shipyard::makeEmblem(this, {20, 146, 32, 32});
}

void ReparaturfensterKlein::Event_Open() {
    App& app = App::instance();
    const shipyard::FullRepair r =
        shipyard::fullRepair(app.ShipStatus, shipyard::repairCostPerPercent(app), app.Zahlen(0));
    ZuReparieren = r.ZuReparieren;
    shipyard::showText(&texts_(kDamage), shipyard::damageLine(ZuReparieren));
    Kosten = r.Kosten;
    Min = r.Min;
    Gesamtkosten = r.Gesamtkosten;
    // When the money is short, OK is disabled, Cancel is the only way out, and the offer label
    // shows the shortfall instead of the offer.
    buttons_(kOK).setEnabled(r.enough);
    shipyard::showText(&texts_(kOffer), r.enough ? shipyard::fullOfferLine(Kosten)
                                                 : shipyard::shortfallLine(Gesamtkosten));
}

void ReparaturfensterKlein::Repairbutton_Action(int64_t index) {
    App& app = App::instance();
    // Only OK books the repair to 100 at Gesamtkosten; Cancel goes straight to closing and the
    // refresh.
    if (index == kOK) shipyard::bookRepair(app, 100, Gesamtkosten);
    close();
    app.aktualisieren();
}
