/*
 * Paints the size class's sea, then each ship that fleetPicture lists, in its order, with the
 * front or rear picture by the ship's flag, so later ships cover earlier ones.
 */
#include "pirates/ui/FleetPainting.h"

#include "pirates/engine/Fleet.h"

namespace pirates {

void paintFleet(PictureSurface& surface, int64_t wndwSize, int64_t numberOfPirates) {
    const Piratenmodul::FleetLayout& layout = Piratenmodul::fleetLayout(wndwSize);
    surface.drawPicture(layout.seaPicture, layout.seaLeft, layout.seaTop);
    for (const Piratenmodul::ShipPicture& ship : Piratenmodul::fleetPicture(numberOfPirates))
        surface.drawPicture(ship.front ? layout.frontPicture : layout.rearPicture, ship.left,
                            ship.top);
}

}  // namespace pirates
