#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

// The verdict on a lost game: the score and the rating title, and the status lines
// of the end-of-game window. Pure functions of the figures, so they are checked
// without a window.
namespace rating {

// Lower score bound of each rating band, lowest band first.
inline constexpr std::array<int64_t, 5> kBandFloor{std::numeric_limits<int64_t>::min(), 500, 1000,
                                                   8000, 50000};
// The band titles; fixed, not localized.
inline constexpr std::array<const char*, 5> kTitles{"Galley Hand", "Compradore", "Quendal",
                                                    "Master Quendal", "Ma Tsu"};

// Net worth per hundred months played, truncated toward zero. Without a month played
// there is nothing to divide by: the score is 0.
int64_t score(int64_t netWorth, int64_t playedMonth);

// The band 0 to 4 the score falls in.
int64_t band(int64_t score);

// The rating title for the score.
std::string title(int64_t score);

// "60 units with 5 cannons": the hold followed by Endtexte.ShipSizeTextRight.
std::string shipSizeLine(int64_t shipsHold, int64_t cannons);

// Endtexte.TradedForText2 with both counts inserted unchanged.
std::string tradedForLine(int64_t playedYears, int64_t playedMonth);

}  // namespace rating
