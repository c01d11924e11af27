/*
 * Sets the four goods' price bounds and draws the prices for a visit. PreiseFestlegen reads the
 * bounds that PreisMatrixMethode copies in. It draws every price from the unscaled bounds and then
 * multiplies it by the good's scale, using saturating arithmetic. Next, when the random digit n is
 * below 4, it redraws good n as risen or dropped and announces it as message 18. Finally it
 * records the prices in Statistik2.
 */
#include "engine/App.h"
#include "engine/Draws.h"
#include "platform/core/Saturating.h"

namespace {

struct Bounds {
    int64_t min, max, minDropped, maxRisen, scale;
};

// Opium, silk, arms, general cargo; all bounds before scaling.
constexpr Bounds kBounds[4] = {
    {50, 400, 20, 135, 100},
    {50, 255, 22, 1600, 10},
    {60, 300, 20, 500, 1},
    {5, 30, 1, 136, 1},
};

int64_t scaled(int64_t good, int64_t price) {
    return sat::mul(price, kBounds[good].scale);
}

int64_t truncated(double d) {
    return sat::fromDouble(d);
}

}  // namespace

void App::PreisMatrixMethode() {
    for (int64_t i = 0; i <= 3; ++i) {
        MinPreis(i) = kBounds[i].min;
        MaxPreis(i) = kBounds[i].max;
        MinDroppedPreis(i) = kBounds[i].minDropped;
        MaxRisenPreis(i) = kBounds[i].maxRisen;
    }
}

void App::PreiseFestlegen() {
    for (int64_t i = 0; i <= 3; ++i) {
        // Not offset by the minimum: the ordinary base runs up to max - min - 1.
        Preise(i) =
            truncated(static_cast<double>(sat::sub(MaxPreis(i), MinPreis(i))) * draws::fraction());
        // Example: general cargo spans 25, and a fraction of 0.1 gives 2. That is below 5, so the
        // price becomes 5 to 14.
        if (Preise(i) < MinPreis(i))
            Preise(i) = truncated(static_cast<double>(MinPreis(i)) + draws::fraction() * 10);
        Preise(i) = scaled(i, Preise(i));
    }

    ZufallszahlErmitteln();
    // Only 0 to 3 pick a good; from 4 up the prices stay as drawn.
    if (n > 8) n = 8;
    // A rise has a 51% chance. CompradorTextgestaltung reads this flag to choose its message.
    Sonderpreis = draws::fraction() < 0.51;
    if (n < 4) {
        const int64_t good = n;
        int64_t price = 0;
        if (Sonderpreis) {
            price = truncated(static_cast<double>(MaxRisenPreis(good)) * draws::fraction());
            // For opium, 135 times a fraction always falls below 400, so a risen opium price is
            // 400 to 409, stored as 40000 to 40900.
            if (price < MaxPreis(good))
                price = truncated(static_cast<double>(MaxPreis(good)) + draws::fraction() * 10);
        } else {
            price = truncated(static_cast<double>(MinPreis(good)) * draws::fraction());
            if (price < MinDroppedPreis(good))
                price =
                    truncated(static_cast<double>(MinDroppedPreis(good)) + draws::fraction() * 10);
        }
        if (price == 0) price = 1;
        Preise(good) = scaled(good, price);
        Nachricht = 18;
        CompradorZeigenachricht();
    }
    for (int64_t j = 0; j <= 3; ++j) Statistik2(j) = Preise(j);
}
