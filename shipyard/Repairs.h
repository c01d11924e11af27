#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class App;

// The shipyard's repair rules, free of widgets: what a repair costs, what the player
// can afford, the lines the repair sheets show and what OK books. The sheets only
// show what these answer.
namespace shipyard {

// The lowest condition the repair sheets reckon with. Below it the damage and the
// slider's range would leave the 64-bit range; the game state keeps its own value.
inline constexpr int64_t kLowestRepairBase = -1'000'000'000;

// The condition the partial repair reckons from: the ship's, but not below
// kLowestRepairBase.
int64_t repairBase(int64_t shipStatus);

// The price of repairing to `target` percent: the target (not the percent repaired)
// times the price per percent. A target below 0 costs nothing: a repair never pays
// the player.
int64_t repairPrice(int64_t target, int64_t kosten);

// The price per percent for this visit; drawn into the game state first when none
// has been drawn yet.
int64_t repairCostPerPercent(App& app);

// The partial-repair sheet at its opening.
struct PartialRepair {
    int64_t Kosten = 0;
    int64_t Min = 0;      // lowest target: the condition + 1
    int64_t Vorgabe = 0;  // the target chosen at opening: Min
    int64_t Max = 0;      // highest target the cash pays for, at most 100; 0 when unaffordable
    int64_t ZuReparieren = 0;
    int64_t Gesamtkosten = 0;
    bool affordable = false;  // the cash pays for Min
    int64_t pageStep = 0;     // the slider's page step for Min; 0 keeps the designed one
};
PartialRepair partialRepair(int64_t shipStatus, int64_t kosten, int64_t cash);

// The page step of the repair slider by its minimum; 0 where the design's step stays.
int64_t repairPageStep(int64_t minimum);

// The full-repair sheet: a repair to 100 at 100 times the price per percent.
struct FullRepair {
    int64_t Gesamtkosten = 0;
    int64_t Kosten = 0;
    int64_t Min = 100;
    int64_t ZuReparieren = 0;
    bool enough = false;  // cash at least the price
};
FullRepair fullRepair(int64_t shipStatus, int64_t kosten, int64_t cash);

// ---- The lines of the repair sheets, in the game language ----

// "Och, ´tis a pity to be #ZuReparieren% damaged."
std::string damageLine(int64_t zuReparieren);
// The offer of the whole repair, with or without partial repairs.
std::string partialOfferLine(int64_t kosten);
std::string fullOfferLine(int64_t kosten);
// "61%, costs 183".
std::string selectionLine(int64_t target, int64_t kosten);
// "At least #Min*Kosten. " followed by the not-enough-cash text.
std::string shortfallLine(int64_t cheapestPrice);
// The partial-repair sheet's line when the cash is short: in German the
// not-enough-cash text alone, in every other language shortfallLine().
std::string partialShortfallLine(int64_t cheapestPrice);

// ---- Booking ----

// The mode of the toolbar's ship item after a repair to `target`: a full repair
// leaves only the larger ship on offer.
int64_t shipMenuAfterRepair(int64_t shipMenu, int64_t target);

// OK of a repair sheet: pays the price, sets the condition to the target and updates
// the ship item's mode. Refreshes nothing.
void bookRepair(App& app, int64_t target, int64_t price);

// The condition after the destroy-ship sheet's OK with this text typed: the number
// at the start of the text when it lies below the condition; no number (or 0) gives 1.
int64_t destroyedCondition(std::string_view typed, int64_t shipStatus);
// What the destroy-ship sheet proposes: one percent less, and 1 for a ship at 1.
std::string destroyProposal(int64_t shipStatus);

}  // namespace shipyard
