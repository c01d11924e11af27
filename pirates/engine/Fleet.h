#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The picture of the attacking fleet: where each size variant of the encounter window
// puts its 36 ship slots, and which ships its paint handler draws for a count. Widget
// free, so the window only paints what these give.
namespace Piratenmodul {

constexpr int64_t kFleetSlots = 36;

// One size variant's sea, ship pictures and slot grid. Slots 1 to 18 are the front
// ships (three rows of six sharing the six left edges), 19 to 36 the rear ships.
struct FleetLayout {
    const char* seaPicture;
    int64_t seaLeft;
    int64_t seaTop;
    const char* frontPicture;  // slots 1 to 18
    const char* rearPicture;   // slots 19 to 36
    std::array<int64_t, 6> frontLeft;
    std::array<int64_t, 3> frontTop;
    std::array<int64_t, 6> rearLeft;
    std::array<int64_t, 3> rearTop;
};

// The layout of App.WndwSize 0, 1 or 2; another value raises OutOfBoundsException.
const FleetLayout& fleetLayout(int64_t wndwSize);

// The window's SetBildPosMethod: writes slots 1 to 36 of Pir_BildPosH and Pir_BildPosV
// with the variant's positions, row by row (slot 0 is never written).
void SetBildPosMethod(int64_t wndwSize);

struct ShipPicture {
    int64_t slot;
    bool front;  // the front picture, else the rear one
    int64_t left;
    int64_t top;
};

// The ships the paint handler draws over the sea for this many attackers, in drawing
// order (rear ships first, so the front ones cover them), at the positions the slots
// hold now. At most 36; none for a count below 1.
std::vector<ShipPicture> fleetPicture(int64_t numberOfPirates);

// The "+" marker stands for the ships the 36 slots cannot show.
constexpr bool plusMarkerShown(int64_t numberOfPirates) {
    return numberOfPirates > kFleetSlots;
}

}  // namespace Piratenmodul
