// The Run order and the cargo check that weighs it.

#include <algorithm>

#include "engine/App.h"
#include "pirates/engine/CountTexts.h"
#include "pirates/engine/Piratenmodul.h"
#include "pirates/engine/Steps.h"
#include "platform/core/Saturating.h"
#include "texts/Localization.h"
#include "texts/Piratentexte.h"

namespace Piratenmodul {

using namespace steps;

namespace {

enum Ausgang : int64_t { kEntkommen = 1, kTeilweise = 2, kGescheitert = 3 };

Ausgang ausgang(int64_t fluchtzahl) {
    if (fluchtzahl <= 33) return kEntkommen;
    if (fluchtzahl <= 66) return kTeilweise;
    return kGescheitert;
}

}  // namespace

void Pir_Beladungermitteln() {
    const App& app = App::instance();
    Pir_z = 0;
    for (int64_t i = 0; i <= 3; ++i) Pir_z = sat::add(Pir_z, app.Statistik0(i));
    if (Pir_z != 0) {
        setButton(2, true);
        // A hold below 1, which only a file can bring, counts as 1: below 0 it turns the
        // weight's sign, and with negative cargo from the same file no Run Away would
        // ever get away. In this order, in floating point: the product may come out one
        // below the exact one.
        const int64_t hold = std::max<int64_t>(app.ShipsHold, 1);
        TryEscapingVariable =
            truncated(static_cast<double>(app.ShipBelegt) / 100.0 * static_cast<double>(hold));
    } else {
        setButton(2, false);
        TryEscapingVariable = 100;
    }
}

void Pir_TryEscapingMethode() {
    App& app = App::instance();
    const App::GameMark mark = app.mark();
    setBusy(true);
    replaceLog(texts::cached<Piratentexte::RunText1>());
    const int64_t gewichtet = truncated(fraction() * static_cast<double>(TryEscapingVariable));
    Pir_z = gewichtet;
    const int64_t p = truncated(fraction() * 100);
    Pir_z = ausgang(truncated(static_cast<double>(p) + static_cast<double>(gewichtet) / 100));
    switch (Pir_z) {
        case kEntkommen:
            message(texts::cached<Piratentexte::RunText3>());
            if (vorbei(mark)) return;
            CloseThisWindow = true;
            break;
        case kTeilweise:
            HidePirates = oneToAllButOne(app.NumberOfPirates);
            appendLog(texts::cached<Piratentexte::RunText2>());
            appendLog(countText<Piratentexte::EscapeFewText, "#HidePirates">(HidePirates));
            HidingPiratesMethode();
            if (app.NumberOfPirates == 0) CloseThisWindow = true;
            break;
        default:
            appendLog(texts::cached<Piratentexte::RunText2>());
            break;
    }
    setBusy(false);
    appendLog(texts::cached<Piratentexte::WhatShallWeDoText>());
}

}  // namespace Piratenmodul
