#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/SavedGameFormat.h"

class App;

// What the saved-games browser knows of its six slots, without widgets: where the slot
// files lie, what their first five lines say, how a slot is described, and how a game
// goes into a slot and comes out of one.
namespace savedgames {

inline constexpr int64_t kSlotCount = 6;

// The first five lines of a slot file, as the browser shows them.
using files::SlotHeader;
using files::slotHeaderOf;

// One slot file as a scan finds it. A name that exists but cannot be read as a file (a
// folder, a file without read permission, one deleted meanwhile) is present and
// unreadable.
struct SlotFile {
    bool present = false;
    bool readable = false;
    std::optional<SlotHeader> header;  // only for a readable file with a date line
};

SlotFile readSlotFile(const std::filesystem::path& file);

// The slot folder of a folder choice: 1 the Documents one, every other value the one
// in the program folder. Empty when the special folder is unknown.
std::filesystem::path slotFolder(int64_t choice);
// An existing folder that may be read.
bool isReadableFolder(const std::filesystem::path& folder);

// The description of a slot: "Firm:  name", "Loc: port", the date in the game
// language's form and "Ship's Status: n%", separated by CR, no CR after the last.
// A month outside 1 to 12 has no name: the text then ends after the location line.
std::string slotDescription(const SlotHeader& slot);

// Whether the month of a slot has a name (1 to 12); the scan reports any other.
bool monthHasName(int64_t month);

// The message for slots whose month has no name: "PrefsMonth=" with all six months,
// ", Thisis=" and the slot.
std::string monthMessage(const std::vector<int64_t>& months, int64_t slot);

// Saves the running game into the slot: the start-up's folder work first (it does
// nothing once the program runs), then the slot and the folder into App, the firm name
// "Quendal" when it is empty, and the save. True when the file was written; a failure
// has been reported by the save.
bool saveIntoSlot(App& app, int64_t slot, int64_t folder);

// Loads the game of the slot, in the same order. A slot that holds nothing loadable
// loads nothing and leaves the game as it was.
void loadFromSlot(App& app, int64_t slot, int64_t folder);

}  // namespace savedgames
