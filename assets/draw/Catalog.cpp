/*
 * Pairs each picture name with the painter that draws it and the look passed to that painter. The
 * table is built once, on the first call. Several names share a single painter and differ only in
 * their look: dark for the night variants, rear for three of the pirate ships, form 'm' or 'h' for
 * the tile variants, and the word for the two overload marks. findEntry searches this same table
 * by name.
 */
#include "assets/draw/Catalog.h"

#include <cstring>

#include "assets/draw/Painters.h"

namespace draw {

// The names appear in the same order as in QUENDAL_PICTURES. The picture sizes are kept only
// there, not here.
std::span<const Entry> catalog() {
    // This is a function-local static, so it is built on the first call. The span returned from it
    // stays valid for the life of the program.
    static const Entry entries[] = {
        {"Quendal32", appIcon, {}},
        {"Quendal64", appIcon, {}},
        {"nefrak32", rulerCoin, {}},
        {"SizeSmPict", letterSmall, {}},
        {"SizeBigPict", letterBig, {}},
        {"CompradorClose640", closeMark, {}},
        {"Overloadengl640", overloadMark, {.word = "OVERLOAD"}},
        {"Overloadger640", overloadMark, {.word = "ÜBERLADEN"}},
        {"Kaufen10", buyIcon, {}},
        {"Verkaufen", sellIcon, {}},
        {"Bank9", bankIcon, {}},
        {"Crane", craneIcon, {}},
        {"Hafen6", harbourIcon, {}},
        {"Schiff", shipIcon, {}},
        {"cannon6", cannonIcon, {}},
        {"ElderMorrek2", abacusIcon, {}},
        {"PrefsNamePict", nameboardIcon, {}},
        {"blue640", seaBackground, {}},
        {"blue1024", seaBackground, {}},
        {"blue1600", seaBackground, {}},
        {"Piraten100", pirateShip, {}},
        {"Piraten75", pirateShip, {.rear = true}},
        {"Piraten200", pirateShip, {}},
        {"Piraten175", pirateShip, {.rear = true}},
        {"Piraten300", pirateShip, {}},
        {"Piraten275", pirateShip, {.rear = true}},
        {"StartfensterBild640", splashScene, {}},
        {"StartfensterBild1024", splashScene, {}},
        {"StartfensterBild1600", splashScene, {}},
        {"Qd640Bright", productPicture, {}},
        {"Qd640Dark", productPicture, {.dark = true}},
        {"Qd1024Bright", productPicture, {}},
        {"Qd1024Dark", productPicture, {.dark = true}},
        {"Qd1600Bright", productPicture, {}},
        {"Qd1600Dark", productPicture, {.dark = true}},
        {"SavedGmsBg144Bright", savedGameTile, {}},
        {"SavedGmsBg144Dark", savedGameTile, {.dark = true}},
        {"SavedGmsBg144mBright", savedGameTile, {.form = 'm'}},
        {"SavedGmsBg144mDark", savedGameTile, {.dark = true, .form = 'm'}},
        {"SavedGmsBg144hBright", savedGameTile, {.form = 'h'}},
        {"SavedGmsBg144hDark", savedGameTile, {.dark = true, .form = 'h'}},
        {"SavedGmsBg234Bright", savedGameTile, {}},
        {"SavedGmsBg234Dark", savedGameTile, {.dark = true}},
        {"SavedGmsBg234mBright", savedGameTile, {.form = 'm'}},
        {"SavedGmsBg234mDark", savedGameTile, {.dark = true, .form = 'm'}},
        {"SavedGmsBg234hBright", savedGameTile, {.form = 'h'}},
        {"SavedGmsBg234hDark", savedGameTile, {.dark = true, .form = 'h'}},
        {"SavedGmsBg325Bright", savedGameTile, {}},
        {"SavedGmsBg325Dark", savedGameTile, {.dark = true}},
        {"SavedGmsBg325mBright", savedGameTile, {.form = 'm'}},
        {"SavedGmsBg325mDark", savedGameTile, {.dark = true, .form = 'm'}},
        {"SavedGmsBg325hBright", savedGameTile, {.form = 'h'}},
        {"SavedGmsBg325hDark", savedGameTile, {.dark = true, .form = 'h'}},
    };
    return entries;
}

// This is a linear search with an exact, case-sensitive strcmp, so "nefrak32" matches but
// "Nefrak32" does not. The first entry with the name wins, and an unknown name gives nullptr. name
// must point to a terminated string.
const Entry* findEntry(const char* name) {
    for (const Entry& entry : catalog()) {
        if (std::strcmp(entry.name, name) == 0) return &entry;
    }
    return nullptr;
}

}  // namespace draw
