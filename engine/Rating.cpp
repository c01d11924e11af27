/*
 * Computes the end-of-game score and its band and title from kBandFloor and kTitles, and fills the
 * placeholders in the status lines.
 */
#include "engine/Rating.h"

#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/Endtexte.h"
#include "texts/Localization.h"

namespace rating {

int64_t score(int64_t netWorth, int64_t playedMonth) {
    if (playedMonth < 1) return 0;
    // Example: a net worth of 250000 over 50 months gives a divisor of 5000 and a score of 50.
    const int64_t divisor = sat::mul(playedMonth, 100);
    return sat::fromDouble(static_cast<double>(netWorth) / static_cast<double>(divisor));
}

int64_t band(int64_t score) {
    int64_t found = 0;
    // The floors rise, so the last floor reached wins. The first floor is the int64 minimum, so
    // every score falls in at least band 0.
    for (std::size_t i = 0; i < kBandFloor.size(); ++i)
        if (score >= kBandFloor[i]) found = static_cast<int64_t>(i);
    return found;
}

std::string title(int64_t score) {
    return kTitles[static_cast<std::size_t>(band(score))];
}

std::string shipSizeLine(int64_t shipsHold, int64_t cannons) {
    // The hold size comes first as plain digits, followed by the localized rest with #Zahlen
    // replaced by the cannon count.
    return platform::intText(shipsHold) +
           texts::fillPlaceholder(Endtexte::ShipSizeTextRight(), "#Zahlen", cannons);
}

std::string tradedForLine(int64_t playedYears, int64_t playedMonth) {
    return texts::fillPlaceholder(
        texts::fillPlaceholder(Endtexte::TradedForText2(), "#PlayedYears", playedYears),
        "#PlayedMonth", playedMonth);
}

}  // namespace rating
