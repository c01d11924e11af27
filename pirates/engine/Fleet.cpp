#include "pirates/engine/Fleet.h"

#include "pirates/engine/Piratenmodul.h"
#include "platform/core/Failures.h"

namespace Piratenmodul {

namespace {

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

// One group of 18 slots from `first`: the first row from the table, the two rows
// below copying its left edges.
void fillGroup(int64_t first, const std::array<int64_t, 6>& left,
               const std::array<int64_t, 3>& top) {
    for (int64_t row = 0; row < 3; ++row) {
        for (int64_t column = 0; column < 6; ++column) {
            const int64_t slot = first + row * 6 + column;
            Pir_BildPosH(slot) =
                row == 0 ? left[static_cast<std::size_t>(column)] : Pir_BildPosH(slot - row * 6);
            Pir_BildPosV(slot) = top[static_cast<std::size_t>(row)];
        }
    }
}

void draw(std::vector<ShipPicture>& ships, int64_t from, int64_t to, bool front) {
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
    const FleetLayout& layout = fleetLayout(wndwSize);
    fillGroup(1, layout.frontLeft, layout.frontTop);
    fillGroup(19, layout.rearLeft, layout.rearTop);
}

std::vector<ShipPicture> fleetPicture(int64_t numberOfPirates) {
    std::vector<ShipPicture> ships;
    const int64_t n = numberOfPirates;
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
