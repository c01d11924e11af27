#include "antiquity/Reckoning.h"

#include <algorithm>

#include "engine/App.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"

namespace zebulor {

namespace {

double draw() {
    return platform::random().next();
}

// The rounded-down fifth of a whole number.
int64_t fifthDown(int64_t n) {
    return n >= 0 ? n / 5 : -((-(n + 1)) / 5) - 1;
}

// The year's count as recorded: a count of 1 or less is no count and records 0;
// the reign's total grows by what is recorded.
int64_t record(int64_t count, int64_t& total) {
    if (count <= 1) return 0;
    total = sat::add(total, count);
    return count;
}

}  // namespace

void BerechnenUnterprogramm(App& app) {
    app.ZebErnte = sat::fromDouble(draw() * 8);
    app.ZebKornspeicher =
        sat::add(app.ZebKornspeicher, sat::mul(app.ZebErnte, app.ZebMorgenLandMenge));
    app.ZebRatten = sat::fromDouble(static_cast<double>(app.ZebKornspeicher) / 2 * draw());
    app.ZebKornspeicher = sat::sub(app.ZebKornspeicher, app.ZebRatten);
    // A negative share booked nothing: the citizens got no grain.
    const int64_t shared = std::max<int64_t>(app.ZebKornverteilen, 0);
    app.ZebH1 =
        sat::fromDouble(static_cast<double>(app.ZebEinwohner) - static_cast<double>(shared) / 4.5);
}

void Berechnen(App& app) {
    BerechnenUnterprogramm(app);

    const int64_t hungry = sat::fromDouble(static_cast<double>(app.ZebH1) * draw());
    const int64_t starved = sat::add(hungry, fifthDown(sat::sub(app.ZebEinwohner, hungry)));
    // No more starve than there are.
    app.ZebVerhungerte = record(std::min(starved, app.ZebEinwohner), app.ZebHO);
    app.ZebEinwohner = sat::sub(app.ZebEinwohner, app.ZebVerhungerte);

    const int64_t plague = sat::fromDouble(static_cast<double>(app.ZebEinwohner) / 2 * draw());
    app.ZebPestOpfer = record(plague, app.ZebPO);
    app.ZebEinwohner = sat::sub(app.ZebEinwohner, app.ZebPestOpfer);

    const int64_t newcomers = sat::fromDouble(static_cast<double>(app.ZebEinwohner) / 20 * draw());
    app.ZebZuagroaste = record(newcomers, app.ZebZO);
    app.ZebEinwohner = sat::add(app.ZebEinwohner, app.ZebZuagroaste);
}

}  // namespace zebulor
