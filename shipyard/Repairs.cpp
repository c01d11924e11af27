/*
 * Works out repair prices, slider limits and sheet lines, and what OK books, including the
 * destroy-ship sheet's new condition. partialRepair and fullRepair gather the values a sheet reads
 * when it opens. repairPrice is used both there and while the slider moves. bookRepair writes the
 * result back to App. Sums, differences and products go through the sat:: helpers.
 */
#include "shipyard/Repairs.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/Localization.h"
#include "texts/Schiffsreparaturtexte.h"

namespace shipyard {

int64_t repairBase(int64_t shipStatus) {
    // Keeps very low conditions at kLowestRepairBase: -2000000000 gives -1000000000, while 42
    // stays 42.
    return std::max(shipStatus, kLowestRepairBase);
}

// Priced on the target itself: target 43 at 5 per percent costs 215, however damaged the ship was.
int64_t repairPrice(int64_t target, int64_t kosten) {
    if (target < 0) return 0;
    return sat::mul(target, kosten);
}

int64_t repairCostPerPercent(App& app) {
    // A value below 1 counts as not yet drawn; the value is read back from App after
    // ErmittleReparaturkosten.
    if (app.Reparaturkosten < 1) app.ErmittleReparaturkosten();
    return app.Reparaturkosten;
}

// For example, a minimum of 43 gives 10 and 95 gives 2; 100 or anything below 1 gives 0.
int64_t repairPageStep(int64_t minimum) {
    if (minimum >= 1 && minimum <= 10) return 20;
    if (minimum >= 11 && minimum <= 60) return 10;
    if (minimum >= 61 && minimum <= 90) return 5;
    if (minimum >= 91 && minimum <= 99) return 2;
    return 0;
}

PartialRepair partialRepair(int64_t shipStatus, int64_t kosten, int64_t cash) {
    const int64_t c = repairBase(shipStatus);
    PartialRepair r;
    r.Kosten = kosten;
    // Ship at 42: ZuReparieren is 58 and Min is 43, one above the condition.
    r.ZuReparieren = 100 - c;
    r.Min = 100 - r.ZuReparieren + 1;
    r.Vorgabe = r.Min;
    r.Gesamtkosten = repairPrice(r.Min, kosten);
    // With 5 per percent and cash 300, Min 43 costs 215 and is affordable; Max is
    // min(trunc(300/5), 100) = 60.
    r.affordable = cash >= r.Gesamtkosten;
    if (r.affordable) {
        // As Doubles, the quotient truncated; kosten is at least 1 once drawn.
        const double most = std::trunc(static_cast<double>(cash) / static_cast<double>(kosten));
        r.Max = std::min<int64_t>(sat::fromDouble(most), 100);
    }
    // Min 43 gives a page step of 10.
    r.pageStep = repairPageStep(r.Min);
    return r;
}

FullRepair fullRepair(int64_t shipStatus, int64_t kosten, int64_t cash) {
    FullRepair r;
    // ZuReparieren follows the condition, but Gesamtkosten is always 100 times the price per
    // percent, and enough compares the cash with that same figure (Min is 100).
    r.ZuReparieren = sat::sub(100, shipStatus);
    r.Kosten = kosten;
    r.Gesamtkosten = sat::mul(kosten, 100);
    r.enough = cash >= sat::mul(r.Min, kosten);
    return r;
}

std::string damageLine(int64_t zuReparieren) {
    return texts::fillPlaceholder(Schiffsreparaturtexte::SRF2Text(), "#ZuReparieren", zuReparieren);
}

std::string partialOfferLine(int64_t kosten) {
    return texts::fillPlaceholder(Schiffsreparaturtexte::SRF3LesserText(), "#Kosten*100",
                                  sat::mul(kosten, 100));
}

std::string fullOfferLine(int64_t kosten) {
    return texts::fillPlaceholder(Schiffsreparaturtexte::SRF3Text99(), "#Kosten*100",
                                  sat::mul(kosten, 100));
}

std::string selectionLine(int64_t target, int64_t kosten) {
    return platform::intText(target) + Schiffsreparaturtexte::SchiffsReparaturMitte() +
           platform::intText(repairPrice(target, kosten));
}

std::string shortfallLine(int64_t cheapestPrice) {
    return texts::fillPlaceholder(Schiffsreparaturtexte::SRFMindestText(), "#Min*Kosten",
                                  cheapestPrice) +
           ". " + GeldTexte::GenugGeldText();
}

std::string partialShortfallLine(int64_t cheapestPrice) {
    // The comparison is with the game language's name; only the German game drops the lowest
    // price.
    if (Languages::SpracheDesSpieles() == "german") return GeldTexte::GenugGeldText();
    return shortfallLine(cheapestPrice);
}

int64_t shipMenuAfterRepair(int64_t shipMenu, int64_t target) {
    // A full repair turns mode 2 into 1; a partial repair leaves every mode unchanged.
    return target == 100 && shipMenu == 2 ? 1 : shipMenu;
}

void bookRepair(App& app, int64_t target, int64_t price) {
    // The cash is taken as given; whether it is enough is left to the sheet, which enables OK only
    // when it is.
    app.Zahlen(0) = sat::sub(app.Zahlen(0), price);
    app.ShipStatus = target;
    app.ShipMenu = shipMenuAfterRepair(app.ShipMenu, target);
}

int64_t destroyedCondition(std::string_view typed, int64_t shipStatus) {
    const platform::LeadingNumber v = platform::readLeadingNumber(typed);
    // Compared as the typed number, so "-0.5" lies below a ship at 0.
    if (!(v.value < static_cast<double>(shipStatus))) return shipStatus;
    // "0" gives 1, so the ship keeps at least 1 percent; "30" gives 30.
    if (v.value == 0) return 1;
    return v.whole;
}

std::string destroyProposal(int64_t shipStatus) {
    // A ship at 1 proposes 1 and a ship at 50 proposes 49; a ship at 0 proposes -1.
    if (shipStatus == 1) return "1";
    return platform::intText(sat::sub(shipStatus, 1));
}

}  // namespace shipyard
