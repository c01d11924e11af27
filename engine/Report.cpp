#include "engine/App.h"
#include "engine/Names.h"
#include "engine/TextCompare.h"
#include "platform/core/Numbers.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"
#include "texts/Piratentexte.h"
#include "texts/Reisetexte.h"
#include "texts/SarokinTexte.h"
#include "texts/Schiffstexte.h"
#include "texts/Warentexte.h"

namespace {

std::string filled(const std::string& text, const char* token, int64_t value) {
    return texts::fillPlaceholder(text, token, platform::intText(value));
}

}  // namespace

void App::CompradorZeigenachricht() {
    MainWindowModel& w = Hauptfenster;
    w.CompradorSelStart = static_cast<int64_t>(w.CompradorText.size());
    if (AnzahlNachrichten > 10) {
        w.CompradorText.clear();
        w.PagePanel1 = 0;
        AnzahlNachrichten = 0;
    }
    ++AnzahlNachrichten;
    switch (Nachricht) {
        case 0:
            CmprdorText.clear();
            break;
        case 1:
            CmprdorText = GeldTexte::GenugGeldText();
            break;
        case 2:
            CmprdorText = filled(SarokinTexte::SarokinPayedText(), "#SarokinWants", SarokinWants);
            break;
        case 3:
            AnzahlNachrichten = 1;
            w.CompradorText.clear();
            CmprdorText = texts::fillPlaceholder(Reisetexte::HafenverlassenText(), "#Ortsname",
                                                 Ortsname(AktuellerOrt));
            break;
        case 4:
            CmprdorText = texts::fillPlaceholder(Reisetexte::HafenEinlaufText(), "#Ortsname",
                                                 Ortsname(NeuerOrt));
            break;
        case 5:
            CmprdorText =
                filled(Schiffstexte::BuyShipQuestion(), "#PriceForNewShip", PriceForNewShip);
            break;
        case 6:
            CmprdorText = filled(Schiffstexte::BuyShipDone(), "#PriceForNewShip", PriceForNewShip);
            break;
        case 7:
            CmprdorText =
                filled(Schiffstexte::BuyCannonQuestion(), "#PriceForNewCannon", PriceForNewCannon);
            break;
        case 8:
            CmprdorText =
                filled(Schiffstexte::BuyCannonDone(), "#PriceForNewCannon", PriceForNewCannon);
            break;
        case 9:
            CmprdorText = Reisetexte::StormIntroMsg();
            break;
        case 10:
            CmprdorText = texts::fillPlaceholder(Reisetexte::StormBlownOffMsg(), "#Ortsname",
                                                 Ortsname(NeuerOrt));
            break;
        case 11:
            CmprdorText = Reisetexte::StormWeMadeItMsg();
            break;
        case 12:
            CmprdorText = Reisetexte::GoingDownText();
            break;
        case 13:
            CmprdorText = pirateIntroText(true);
            break;
        case 14:
            CmprdorText = Piratentexte::TheyLetUsBeText();
            break;
        case 15:
            CmprdorText = pirateIntroText(false);
            break;
        case 16:
            CmprdorText =
                filled(Schiffstexte::BuyShipIfDamaged(), "#PriceForNewShip", PriceForNewShip);
            break;
        case 17:
            CmprdorText = filled(Reisetexte::YouHaveBeatenUpText(), "#n", n);
            break;
        case 18:
            CompradorTextgestaltung();
            break;
        case 19:
            CmprdorText = filled(Reisetexte::Siezedtext(), "#n", n);
            break;
        case 20:
            CmprdorText = Warentexte::WarenhausbeklautText();
            break;
        case 22:
            CmprdorText = SarokinTexte::Sarokin3Text();
            break;
        default:
            break;  // no text of its own: the previous one stands
    }
    if (CmprdorText.empty()) {
        Nachricht = 0;
        fensterGeaendert();
        return;
    }
    if (w.CompradorText.empty()) {
        w.CompradorText = CmprdorText;
    } else if (!textcompare::endsWith(w.CompradorText, CmprdorText)) {
        w.CompradorText += '\r';
        w.CompradorText += CmprdorText;
    }
    w.CompradorSelStart = static_cast<int64_t>(w.CompradorText.size());
    w.PagePanel1 = 1;
    Nachricht = 0;
    fensterGeaendert();
}

void App::CompradorTextgestaltung() {
    std::string text =
        Sonderpreis ? GeldTexte::PriceHasRisenText() : GeldTexte::PriceHasDroppedText();
    text = texts::fillPlaceholder(text, "#Waren", goodName(n));
    CmprdorText = texts::fillPlaceholder(text, "#Preise", platform::intText(Preise(n)));
}

void App::CompradorCloseMethod() {
    Hauptfenster.PagePanel1 = 0;
    fensterGeaendert();
}

void App::DelCompradorTextfldMethod() {
    Hauptfenster.CompradorText.clear();
    fensterGeaendert();
}
