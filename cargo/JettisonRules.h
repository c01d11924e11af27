#pragma once

#include <cstdint>

#include "platform/core/CheckedArray.h"

class App;

// The rules of throwing cargo overboard during a pirate encounter, without widgets.
namespace cargo {

using Amounts = platform::CheckedArray<int64_t, 4>;

// What a good's row of the jettison dialog offers. Its arrows and its slider's range
// follow the cargo aboard; the slider and its labels are live only while the player
// chooses amounts, not the whole cargo.
struct JettisonRow {
    bool aboard;  // cargo above 0: the arrows, and the slider's maximum is that cargo
    bool live;    // the slider and its three labels are enabled
};
JettisonRow jettisonRow(const App& app, int64_t good, bool atOnce);

// OK: with atOnce the amounts become the whole cargo aboard, otherwise each is cut to
// what is aboard now (never below 0). When they come to at least 1 they go overboard:
// the cargo aboard falls by them, the main window is refreshed, the player is told, and
// the encounter engine weighs the ship anew. Returns whether anything went overboard.
bool throwOverboard(App& app, Amounts& amounts, bool atOnce);

}  // namespace cargo
