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

// `into` becomes the text with its placeholder filled, in the buffer it has.
void compose(std::string& into, const std::string& text, std::string_view token,
             std::string_view value) {
    into = text;
    texts::fillPlaceholderInPlace(into, token, value);
}

void compose(std::string& into, const std::string& text, std::string_view token, int64_t value) {
    compose(into, text, token, platform::IntText(value));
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
            CmprdorText = texts::cached<GeldTexte::GenugGeldText>();
            break;
        case 2:
            compose(CmprdorText, texts::cached<SarokinTexte::SarokinPayedText>(), "#SarokinWants",
                    SarokinWants);
            break;
        case 3:
            AnzahlNachrichten = 1;
            w.CompradorText.clear();
            compose(CmprdorText, texts::cached<Reisetexte::HafenverlassenText>(), "#Ortsname",
                    Ortsname(AktuellerOrt));
            break;
        case 4:
            compose(CmprdorText, texts::cached<Reisetexte::HafenEinlaufText>(), "#Ortsname",
                    Ortsname(NeuerOrt));
            break;
        case 5:
            compose(CmprdorText, texts::cached<Schiffstexte::BuyShipQuestion>(), "#PriceForNewShip",
                    PriceForNewShip);
            break;
        case 6:
            compose(CmprdorText, texts::cached<Schiffstexte::BuyShipDone>(), "#PriceForNewShip",
                    PriceForNewShip);
            break;
        case 7:
            compose(CmprdorText, texts::cached<Schiffstexte::BuyCannonQuestion>(),
                    "#PriceForNewCannon", PriceForNewCannon);
            break;
        case 8:
            compose(CmprdorText, texts::cached<Schiffstexte::BuyCannonDone>(), "#PriceForNewCannon",
                    PriceForNewCannon);
            break;
        case 9:
            CmprdorText = texts::cached<Reisetexte::StormIntroMsg>();
            break;
        case 10:
            compose(CmprdorText, texts::cached<Reisetexte::StormBlownOffMsg>(), "#Ortsname",
                    Ortsname(NeuerOrt));
            break;
        case 11:
            CmprdorText = texts::cached<Reisetexte::StormWeMadeItMsg>();
            break;
        case 12:
            CmprdorText = texts::cached<Reisetexte::GoingDownText>();
            break;
        case 13:
            pirateIntroText(true, CmprdorText);
            break;
        case 14:
            CmprdorText = texts::cached<Piratentexte::TheyLetUsBeText>();
            break;
        case 15:
            pirateIntroText(false, CmprdorText);
            break;
        case 16:
            compose(CmprdorText, texts::cached<Schiffstexte::BuyShipIfDamaged>(),
                    "#PriceForNewShip", PriceForNewShip);
            break;
        case 17:
            compose(CmprdorText, texts::cached<Reisetexte::YouHaveBeatenUpText>(), "#n", n);
            break;
        case 18:
            CompradorTextgestaltung();
            break;
        case 19:
            compose(CmprdorText, texts::cached<Reisetexte::Siezedtext>(), "#n", n);
            break;
        case 20:
            CmprdorText = texts::cached<Warentexte::WarenhausbeklautText>();
            break;
        case 22:
            CmprdorText = texts::cached<SarokinTexte::Sarokin3Text>();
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
    const std::string& text = Sonderpreis ? texts::cached<GeldTexte::PriceHasRisenText>()
                                          : texts::cached<GeldTexte::PriceHasDroppedText>();
    const std::string good = goodName(n);
    const int64_t price = Preise(n);
    compose(CmprdorText, text, "#Waren", good);
    texts::fillPlaceholderInPlace(CmprdorText, "#Preise", platform::IntText(price));
}

void App::CompradorCloseMethod() {
    Hauptfenster.PagePanel1 = 0;
    fensterGeaendert();
}

void App::DelCompradorTextfldMethod() {
    Hauptfenster.CompradorText.clear();
    fensterGeaendert();
}
