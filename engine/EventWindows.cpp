/*
 * Turns the event number Nachricht into its message text, and carries out the confirmed answer to
 * the pending question Frage. Placeholders are filled in: #n with the scratch value n, and
 * #Ortsname with a port's name. Any event number without a case yields an empty text.
 */
#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Numbers.h"
#include "texts/Localization.h"
#include "texts/Ortsnamentexte.h"
#include "texts/Piratentexte.h"
#include "texts/Reisetexte.h"
#include "texts/Warentexte.h"

std::string App::EreignisNachrichtText() const {
    const auto withN = [this](const std::string& text) {
        return texts::fillPlaceholder(text, "#n", platform::intText(n));
    };
    // The current port AktuellerOrt is used for leaving and for "already here"; the destination
    // NeuerOrt is used for arriving and for being blown off course.
    const auto withPort = [this](const std::string& text, int64_t port) {
        return texts::fillPlaceholder(text, "#Ortsname", Ortsname(port));
    };
    switch (Nachricht) {
        case 3:
            return withPort(Reisetexte::HafenverlassenText(), AktuellerOrt);
        case 4:
            return withPort(Reisetexte::HafenEinlaufText(), NeuerOrt);
        case 9:
            return Reisetexte::StormIntroMsg();
        case 10:
            return withPort(Reisetexte::StormBlownOffMsg(), NeuerOrt);
        case 11:
            return Reisetexte::StormWeMadeItMsg();
        case 12:
            return Reisetexte::GoingDownText();
        case 14:
            return Piratentexte::TheyLetUsBeText();
        case 17:
            return withN(Reisetexte::YouHaveBeatenUpText());
        case 19:
            return withN(Reisetexte::Siezedtext());
        case 20:
            return Warentexte::WarenhausbeklautText();
        case 21:
            return withPort(Ortsnamentexte::AlreadyHereText(), AktuellerOrt);
        case 23:
            return withN(Reisetexte::CapturedBootyText());
        default:
            return {};
    }
}

void App::EreignisfrageBestaetigen() {
    // Frage is copied and cleared before acting, so a handler that asks again starts from 0, and a
    // repeated confirmation falls to the default and does nothing.
    const int64_t frage = Frage;
    Frage = 0;
    switch (frage) {
        case 1:
            if (platform::optionKeyDown()) {
                ShowElderMorrek2Slider();
            } else {
                ShowElderMorrek1Slider();
            }
            break;
        case 2:
            reparaturWahl();
            break;
        // RetireMethod reads this 10 once the dialog returns.
        case 3:
            FrageAntwort = 10;
            break;
        case 4:
            FrageAntwort = 1;
            break;
        default:
            break;
    }
}
