#pragma once

#include <cstdint>
#include <functional>

#include "pirates/engine/EncounterView.h"
#include "platform/core/CheckedArray.h"

// The pirate encounter engine: the module state of one encounter and its rules. The
// encounter window's handlers call it (Event_Open, Timer1_Action, PiratenButton_Action,
// Event_Close); it changes the game state in App and acts on the open window through
// EncounterView. Its state lives as long as the program and is not saved with a game.
namespace Piratenmodul {

// ---- Module state ----
inline int64_t Pir_z = 0;                // working value of the cargo check and the Run order
inline int64_t TryEscapingVariable = 0;  // the escape weight
inline int64_t AnzahlSchiffe = 0;        // working copy of the attackers' count
inline int64_t HidePirates = 0;          // ships that flee or are shaken off
inline bool CloseThisWindow = false;     // the encounter is over once the order is handled
inline int64_t Pir_getroffen = 0;        // ships sunk by the Fight order under way
inline platform::CheckedArray<int64_t, 2> theTicks;       // the timer's reference and latest tick
inline int64_t Pir_Anfangszahl = 0;                       // attackers when the window opened
inline platform::CheckedArray<int64_t, 37> Pir_BildPosH;  // fleet slots 1 to 36: left edges
inline platform::CheckedArray<int64_t, 37> Pir_BildPosV;  // and top edges

// The open window's Befehlgegeben: an order has been given in this encounter. Every
// window starts without one, so the opening clears it.
inline bool Befehlgegeben = false;

// The game-over signal: the status refresh found the ship lost and ran App.Ende. Set
// there, cleared when an encounter window opens; every routine stops on it, since
// App.ShipStatus no longer tells once the end of the game has started a new one.
inline bool SchiffVerloren = false;

// ---- Reaching the window ----
// The finder returns the open encounter window of a size variant (App.WndwSize 0, 1
// or 2), or nullptr; it never creates one. The windows install it once. Its answer may
// change only when a finder is set, a window opens (Event_Open) or closes (Event_Close),
// or a view is destroyed: in between, the engine remembers the window it found.
using Finder = std::function<EncounterView*(int64_t wndwSize)>;
void setFinder(Finder finder);
// The open window of App.WndwSize, or nullptr: the find-only accessor of every step.
EncounterView* Fenster();

namespace detail {
// The window the finder gave last for `rememberedSize`, until its answer may change.
// Only a window is remembered, never its absence.
inline EncounterView* rememberedWindow = nullptr;
inline int64_t rememberedSize = -1;
inline void forgetWindow() {
    rememberedWindow = nullptr;
}
// The remembered window when it is the one of `wndwSize`, else nullptr.
inline EncounterView* remembered(int64_t wndwSize) {
    return rememberedSize == wndwSize ? rememberedWindow : nullptr;
}
}  // namespace detail

// ---- The encounter window's handlers ----
void Event_Open();                         // once the window exists, before it shows
void Timer1_Action();                      // every 1000 ms while the window is open
void PiratenButton_Action(int64_t index);  // an order: 0 Fight, 1 Run Away, 2 Throw Cargo
void Event_Close();                        // whenever the window closes

// ---- The engine's operations ----
void PiratenAnzahlMeldung();    // title, ship-count line and "+" marker
void Pir_aktualisierung();      // cannon and seaworthiness lines; ends the game on a loss
void HidingPiratesMethode();    // takes HidePirates ships out of the encounter
void Pir_Beladungermitteln();   // the escape weight and Throw Cargo by the cargo aboard
void Pir_TryEscapingMethode();  // the Run order
void Pir_FightMethode();        // the Fight order
void Pir_Piratenschiessen();    // the pirates' volley
void Pir_SarokinAgainMethod();  // the pirate lord's fleet drives the attackers off
void Piratenfenster_CloseMethod();

}  // namespace Piratenmodul
