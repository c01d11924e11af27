/*
 * Places the pirate fleet's pictures in the encounter window. One table entry per window-size
 * class gives the picture names and the slot edges, from which a slot grid is built at compile
 * time. SetBildPosMethod copies the chosen grid into Pir_BildPosH and Pir_BildPosV, and
 * fleetPicture reads those arrays to list each ship's slot and position.
 */
#include "pirates/engine/Fleet.h"

#include <algorithm>

#include "pirates/engine/Piratenmodul.h"
#include "platform/core/Failures.h"

namespace Piratenmodul {

namespace {

// One entry per window-size class 0, 1 and 2, indexed by App.WndwSize.
constexpr std::array<FleetLayout, 3> kLayouts = {{
    {"blue640",
     22,
     126,
     "Piraten100",
     "Piraten75",
     {37, 96, 155, 215, 271, 332},
     {142, 192, 243},
     {71, 131, 191, 251, 306, 361},
     {131, 183, 232}},
    {"blue1024",
     22,
     180,
     "Piraten200",
     "Piraten175",
     {37, 118, 199, 280, 361, 442},
     {203, 275, 347},
     {83, 166, 251, 332, 409, 485},
     {185, 252, 324}},
    {"blue1600",
     22,
     191,
     "Piraten300",
     "Piraten275",
     {37, 151, 265, 379, 493, 607},
     {251, 348, 443},
     {104, 218, 335, 454, 563, 650},
     {224, 314, 410}},
}};

// Every slot's position in one layout, slot 0 unused.
struct SlotGrid {
    std::array<int64_t, kFleetSlots + 1> left{};
    std::array<int64_t, kFleetSlots + 1> top{};
};

// One group of 18 slots from `first`: three rows of six sharing the six left edges.
constexpr void fillGroup(SlotGrid& grid, std::size_t first, const std::array<int64_t, 6>& left,
                         const std::array<int64_t, 3>& top) {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 6; ++column) {
            // Slots are numbered row by row: first 19, row 1, column 2 is slot 27, at left[2] and
            // top[1].
            grid.left[first + row * 6 + column] = left[column];
            grid.top[first + row * 6 + column] = top[row];
        }
    }
}

constexpr SlotGrid gridOf(const FleetLayout& layout) {
    SlotGrid grid;
    // The front group fills slots 1 to 18 and the rear group 19 to 36. Index 0 keeps its zero
    // value.
    fillGroup(grid, 1, layout.frontLeft, layout.frontTop);
    fillGroup(grid, 19, layout.rearLeft, layout.rearTop);
    return grid;
}

// Formed once, when the program is built: each opening only copies its layout's.
constexpr std::array<SlotGrid, 3> kGrids = {gridOf(kLayouts[0]), gridOf(kLayouts[1]),
                                            gridOf(kLayouts[2])};

void draw(std::vector<ShipPicture>& ships, int64_t from, int64_t to, bool front) {
    // Each picture takes its position from the live Pir_BildPosH and Pir_BildPosV arrays, so
    // SetBildPosMethod must have run for the current size.
    for (int64_t slot = from; slot <= to; ++slot)
        ships.push_back({slot, front, Pir_BildPosH(slot), Pir_BildPosV(slot)});
}

}  // namespace

const FleetLayout& fleetLayout(int64_t wndwSize) {
    if (wndwSize < 0 || wndwSize > 2)
        throw platform::OutOfBoundsException("no encounter window for size " +
                                             std::to_string(wndwSize));
    return kLayouts[static_cast<std::size_t>(wndwSize)];
}

void SetBildPosMethod(int64_t wndwSize) {
    // Called only for its bounds check; it throws OutOfBoundsException for sizes outside 0 to 2.
    fleetLayout(wndwSize);  // raises for a size without a window
    const SlotGrid& grid = kGrids[static_cast<std::size_t>(wndwSize)];
    // Slot 0 of both arrays is not written.
    std::copy(grid.left.begin() + 1, grid.left.end(), Pir_BildPosH.begin() + 1);
    std::copy(grid.top.begin() + 1, grid.top.end(), Pir_BildPosV.begin() + 1);
}

std::vector<ShipPicture> fleetPicture(int64_t numberOfPirates) {
    std::vector<ShipPicture> ships;
    const int64_t n = numberOfPirates;
    // With up to 18 pirates, only the front slots 1 to n are listed. Above 18, the rear slots from
    // 19 to n, capped at kFleetSlots, are listed before all 18 front slots. For 22 pirates that is
    // rear 19 to 22, then front 1 to 18: 22 pictures.
    if (n < 1) return ships;
    if (n <= 18) {
        draw(ships, 1, n, true);
        return ships;
    }
    draw(ships, 19, n < kFleetSlots ? n : kFleetSlots, false);
    draw(ships, 1, 18, true);
    return ships;
}

}  // namespace Piratenmodul
