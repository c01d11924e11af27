/*
 * Builds the comprador's messages into the main window model's running text.
 * CompradorZeigenachricht forms the message numbered Nachricht in CmprdorText. It appends that
 * message to CompradorText after a '\r', unless the text already ends with it, then opens the
 * panel, resets Nachricht to 0 and tells the shell the window changed. Message 18, a special
 * price, goes through CompradorTextgestaltung, which fills a cached template for the current
 * language with the price of good n. Two small handlers close the panel or clear the text.
 */
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

void App::CompradorZeigenachricht() {
    MainWindowModel& w = Hauptfenster;
    // Marks where this message starts. The mark moves to the new end once a message is added, so
    // it stays here only when the message is empty.
    w.CompradorSelStart = static_cast<int64_t>(w.CompradorText.size());
    // The count rises on every call, empty messages included. After eleven calls, the next one
    // wipes the log and restarts the count at 1.
    if (AnzahlNachrichten > 10) {
        w.CompradorText.clear();
        w.PagePanel1 = 0;
        AnzahlNachrichten = 0;
    }
    ++AnzahlNachrichten;
    switch (Nachricht) {
        // An empty CmprdorText makes the check below end the call without adding a line or opening
        // the panel.
        case 0:
            CmprdorText.clear();
            break;
        case 1:
            CmprdorText = texts::cached<GeldTexte::GenugGeldText>();
            break;
        case 2:
            texts::filled<SarokinTexte::SarokinPayedText, "#SarokinWants">(
                CmprdorText, platform::IntText(SarokinWants));
            break;
        case 3:
            // Leaving port restarts the log, so this message becomes its first line with a count
            // of 1.
            AnzahlNachrichten = 1;
            w.CompradorText.clear();
            texts::filled<Reisetexte::HafenverlassenText, "#Ortsname">(CmprdorText,
                                                                       Ortsname(AktuellerOrt));
            break;
        case 4:
            texts::filled<Reisetexte::HafenEinlaufText, "#Ortsname">(CmprdorText,
                                                                     Ortsname(NeuerOrt));
            break;
        case 5:
            texts::filled<Schiffstexte::BuyShipQuestion, "#PriceForNewShip">(
                CmprdorText, platform::IntText(PriceForNewShip));
            break;
        case 6:
            texts::filled<Schiffstexte::BuyShipDone, "#PriceForNewShip">(
                CmprdorText, platform::IntText(PriceForNewShip));
            break;
        case 7:
            texts::filled<Schiffstexte::BuyCannonQuestion, "#PriceForNewCannon">(
                CmprdorText, platform::IntText(PriceForNewCannon));
            break;
        case 8:
            texts::filled<Schiffstexte::BuyCannonDone, "#PriceForNewCannon">(
                CmprdorText, platform::IntText(PriceForNewCannon));
            break;
        case 9:
            CmprdorText = texts::cached<Reisetexte::StormIntroMsg>();
            break;
        case 10:
            texts::filled<Reisetexte::StormBlownOffMsg, "#Ortsname">(CmprdorText,
                                                                     Ortsname(NeuerOrt));
            break;
        case 11:
            CmprdorText = texts::cached<Reisetexte::StormWeMadeItMsg>();
            break;
        case 12:
            CmprdorText = texts::cached<Reisetexte::GoingDownText>();
            break;
        case 13:
            CmprdorText = pirateIntroText(true);
            break;
        case 14:
            CmprdorText = texts::cached<Piratentexte::TheyLetUsBeText>();
            break;
        case 15:
            CmprdorText = pirateIntroText(false);
            break;
        case 16:
            texts::filled<Schiffstexte::BuyShipIfDamaged, "#PriceForNewShip">(
                CmprdorText, platform::IntText(PriceForNewShip));
            break;
        case 17:
            texts::filled<Reisetexte::YouHaveBeatenUpText, "#n">(CmprdorText, platform::IntText(n));
            break;
        case 18:
            CompradorTextgestaltung();
            break;
        case 19:
            texts::filled<Reisetexte::Siezedtext, "#n">(CmprdorText, platform::IntText(n));
            break;
        case 20:
            CmprdorText = texts::cached<Warentexte::WarenhausbeklautText>();
            break;
        case 22:
            CmprdorText = texts::cached<SarokinTexte::Sarokin3Text>();
            break;
        // For an unlisted number such as 21, CmprdorText still holds the last message. It is added
        // again only if the log no longer ends with it, for instance after the wipe above.
        default:
            break;  // no text of its own: the previous one stands
    }
    // Even an empty message resets Nachricht and refreshes the window, so a stale number cannot
    // carry over to the next call.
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

namespace {

constexpr std::string_view kPriceToken = "#Preise";

// A price message with its good filled in and the place of its price, for each good and
// direction: the same for every message in a language.
const texts::CachedPlaceholderText& priceMessage(bool risen, int64_t good) {
    // There are eight slots: dropped prices at 0 to 3 and risen prices at 4 to 7, indexed by good.
    // The cache is thread_local, so each thread keeps its own.
    static thread_local std::array<texts::CachedPlaceholderText, 8> messages;
    texts::CachedPlaceholderText& message =
        messages[static_cast<std::size_t>((risen ? 4 : 0) + good)];
    // A slot is rebuilt only when its stored generation differs from texts::generation(). A
    // language change therefore invalidates all eight slots, while repeated messages reuse both
    // the filled text and the position of #Preise found here.
    if (const uint64_t now = texts::generation(); message.generation != now) [[unlikely]] {
        if (risen) {
            texts::filled<GeldTexte::PriceHasRisenText, "#Waren">(message.text, goodName(good));
        } else {
            texts::filled<GeldTexte::PriceHasDroppedText, "#Waren">(message.text, goodName(good));
        }
        message.at = texts::placeholderPosition(message.text, kPriceToken);
        message.generation = now;
    }
    return message;
}

}  // namespace

void App::CompradorTextgestaltung() {
    // This must come before the array lookup. For an n outside 0 to 3 the call throws, so it never
    // reaches Preise(n) or the unchecked messages index.
    goodName(n);  // n names a good, or this raises the failure of a bad index
    const int64_t price = Preise(n);
    const texts::CachedPlaceholderText& message = priceMessage(Sonderpreis, n);
    // Only the price changes from call to call, so it is spliced in at the cached position over
    // the token's length instead of searching the text again.
    texts::fillAt(CmprdorText, message.text, message.at, kPriceToken.size(),
                  platform::IntText(price));
}

void App::CompradorCloseMethod() {
    // Hides the panel only; the log stays, and the next message appends to it.
    Hauptfenster.PagePanel1 = 0;
    fensterGeaendert();
}

void App::DelCompradorTextfldMethod() {
    // Clears the log text but leaves AnzahlNachrichten and the panel state unchanged.
    Hauptfenster.CompradorText.clear();
    fensterGeaendert();
}
