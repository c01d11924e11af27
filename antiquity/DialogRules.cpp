/*
 * Handles the OK press of the land-and-grain dialog. dialogOk clears the refusal code, takes the
 * hidden year entry if the option key is down, and then runs the order chosen by App.ZebFrage.
 * Each order reads the typed amount into its own App field through readOrder and checks it against
 * land, grain or citizens. It then either books the change with saturating arithmetic or refuses:
 * the refusal sets ZebFehlerMeldung and shows a modal message through FehlerMeldung. A ReignMark
 * notices a new reign begun during such a message, and the outcome then tells the window to do
 * nothing more.
 */
#include "antiquity/DialogRules.h"

#include "antiquity/HalfYear.h"
#include "antiquity/ZebulorState.h"
#include "engine/App.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/ZebulorKonstanten.h"

namespace zebulor {

namespace {

// Codes kept in App.ZebFehlerMeldung; FehlerMeldung turns kGrain, kLand and kCitizens into
// messages 5, 6 and 7 and shows nothing for kNone.
enum Refusal : int64_t { kNone = 0, kGrain = 1, kLand = 2, kCitizens = 3 };

// Reads the amount into its property; true when it is an order to check and book.
// A negative amount is answered with the message box and books nothing, zero books
// nothing without a word.
bool readOrder(App& app, std::string_view typed, int64_t& property) {
    // The field keeps the read value even when nothing is booked, so a zero or negative amount
    // stays in it for later readers.
    property = typedNumber(typed);
    if (property < 0) app.shell().showMessage(ZebulorKonstanten::UnbekannteHieroglyphe());
    return property > 0;
}

// A failing check sets its code and shows its message at once.
void refuse(App& app, Refusal code) {
    app.ZebFehlerMeldung = code;
    FehlerMeldung(app);
}

}  // namespace

int64_t typedNumber(std::string_view text) {
    return platform::leadingNumber(text);
}

void dialogOpened(App& app) {
    app.ZebFehlerMeldung = kNone;
}

void dialogKeyTyped(App& app) {
    app.ZebFehlerMeldung = kNone;
}

DialogOutcome dialogOk(App& app, std::string_view typed, bool optionKey) {
    // Taken before any order runs, so a reign restarted inside a modal refusal message is seen
    // after the switch.
    const ReignMark mark;
    app.ZebFehlerMeldung = kNone;
    if (optionKey) {
        // Hidden year entry: typing 70 with the option key sets ZebJahre to 70, and ZebFrage 0
        // sends the switch to its default, so no order runs.
        app.ZebJahre = typedNumber(typed);
        app.ZebFrage = 0;
    }
    switch (app.ZebFrage) {
        case 1:
            Landkaufen(app, typed);
            break;
        case 2:
            Landverkaufen(app, typed);
            break;
        case 3:
            SaatAusbringen(app, typed);
            break;
        case 4:
            KornVerteilen(app, typed);
            break;
        default:
            break;
    }
    // Checked before the refusal code, because the dialog no longer exists once a new reign has
    // begun.
    if (mark.changed()) return DialogOutcome::Abandoned;
    // A zero amount, or a negative one after its message box, leaves the code at kNone and so
    // closes the dialog.
    return app.ZebFehlerMeldung == kNone ? DialogOutcome::Close : DialogOutcome::Stay;
}

void Landkaufen(App& app, std::string_view typed) {
    if (!readOrder(app, typed, app.ZebVar)) return;
    // For example, 10 morgen at price 20 cost 200; a granary of 150 is refused with kGrain and
    // nothing is booked.
    const int64_t cost = sat::mul(app.ZebVar, app.ZebMorgenLandPreis);
    if (app.ZebKornspeicher < cost) return refuse(app, kGrain);
    app.ZebKornspeicher = sat::sub(app.ZebKornspeicher, cost);
    app.ZebMorgenLandMenge = sat::add(app.ZebMorgenLandMenge, app.ZebVar);
}

void Landverkaufen(App& app, std::string_view typed) {
    if (!readOrder(app, typed, app.ZebVar)) return;
    // Selling more land than is owned is refused; otherwise the land falls by the amount and the
    // grain rises by the amount times the price.
    if (app.ZebMorgenLandMenge < app.ZebVar) return refuse(app, kLand);
    app.ZebMorgenLandMenge = sat::sub(app.ZebMorgenLandMenge, app.ZebVar);
    app.ZebKornspeicher =
        sat::add(app.ZebKornspeicher, sat::mul(app.ZebVar, app.ZebMorgenLandPreis));
}

void SaatAusbringen(App& app, std::string_view typed) {
    if (!readOrder(app, typed, app.ZebToSow)) return;
    // Every check runs and shows its message, whatever the earlier ones found.
    const ReignMark mark;
    // Each refusal overwrites the code, so the last failing check stands. Sowing 100 with 80
    // morgen, 20 citizens and 50 grain shows three messages and ends with kGrain.
    if (app.ZebMorgenLandMenge < app.ZebToSow) refuse(app, kLand);
    if (mark.changed()) return;
    // Each citizen sows up to 4 morgen, so 20 citizens sow at most 80.
    if (sat::mul(4, app.ZebEinwohner) < app.ZebToSow) refuse(app, kCitizens);
    if (mark.changed()) return;
    if (app.ZebKornspeicher < app.ZebToSow) refuse(app, kGrain);
    // The code test keeps any earlier refusal from booking; only the grain is taken, while land
    // and ZebToSow stay as they are.
    if (mark.changed() || app.ZebFehlerMeldung != kNone) return;
    app.ZebKornspeicher = sat::sub(app.ZebKornspeicher, app.ZebToSow);
}

void KornVerteilen(App& app, std::string_view typed) {
    if (!readOrder(app, typed, app.ZebKornverteilen)) return;
    if (app.ZebKornspeicher < app.ZebKornverteilen) return refuse(app, kGrain);
    app.ZebKornspeicher = sat::sub(app.ZebKornspeicher, app.ZebKornverteilen);
}

void FehlerMeldung(App& app) {
    // Any other code, kNone included, returns before the window is shown.
    switch (app.ZebFehlerMeldung) {
        case kGrain:
            app.ZebMitteilung = 5;
            break;
        case kLand:
            app.ZebMitteilung = 6;
            break;
        case kCitizens:
            app.ZebMitteilung = 7;
            break;
        default:
            return;
    }
    ZebulorKonstanten::DisplayZebMsgFenster();
}

}  // namespace zebulor
