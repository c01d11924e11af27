/*
 * Holds the two end-of-reign flags and a reign counter that each startReign increases. A ReignMark
 * copies the counter when it is made and later compares that copy with the current value.
 * startReign also clears both flags and writes the town's starting values into App.
 */
#include "antiquity/ZebulorState.h"

#include "engine/App.h"

namespace ZebulorKonstanten {

bool EndOfGame = false;
bool EndemitMeldung = false;

}  // namespace ZebulorKonstanten

namespace zebulor {

namespace {

uint64_t& reignSerial() {
    // This is a function-local static, so it starts at zero on first use whenever that happens.
    static uint64_t serial = 0;
    return serial;
}

}  // namespace

ReignMark::ReignMark() : serial_(reignSerial()) {}

bool ReignMark::changed() const {
    return serial_ != reignSerial();
}

void startReign(App& app) {
    ++reignSerial();
    ZebulorKonstanten::EndOfGame = false;
    ZebulorKonstanten::EndemitMeldung = false;
    app.ZebEinwohner = 100;
    app.ZebMorgenLandMenge = kStartLand;
    app.ZebMorgenLandPreis = 64;
    app.ZebKornspeicher = kStartKorn;
    app.ZebJahre = 0;
    app.ZebHO = 0;
    app.ZebPO = 0;
    app.ZebZO = 0;
}

}  // namespace zebulor
