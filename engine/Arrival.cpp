/*
 * Runs a ship's arrival in port. HafenEinlauf advances the calendar through NeuerMonat, books
 * interest, and makes either the Hong Kong visit or the Sarokin notice. It then draws the port's
 * chances one after another: warehouse theft, ship and cannon offers, robbery or gift, and a fine.
 * After each step that can open a modal window, it checks the GameMark taken at the start, so a
 * step that ended or replaced the game stops the rest of the arrival. HongKong and zuHoheSchulden
 * keep their own marks and check them in the same way.
 */
#include "engine/App.h"
#include "engine/Draws.h"
#include "engine/ModelText.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/Languages.h"
#include "texts/Localization.h"
#include "texts/Ortsnamentexte.h"
#include "texts/ZuHoheSchuldenTexte.h"

void App::NeuerMonat() {
    const int64_t oldMonth = Month;
    // Month 12 of year 5 becomes month 1 of year 6. PlayedMonth and PlayedYears rise in step.
    Month = sat::add(Month, 1);
    PlayedMonth = sat::add(PlayedMonth, 1);
    if (oldMonth == 12) {
        Month = 1;
        Year = sat::add(Year, 1);
        PlayedYears = sat::add(PlayedYears, 1);
    }
    const std::string& language = texts::cached<Languages::SpracheDesSpieles>();
    const bool english = sameText(language, "english");
    // Only English and German get a date line; in any other language Datum keeps its old text.
    // English writes the month name, " 15," and the year, with no space after the comma. German
    // writes "15. ", the month and the year.
    if (english || sameText(language, "german")) {
        const std::string& month = Monatsname(Month);
        ModelText date;
        if (english) {
            date << month << " 15," << Year;
        } else {
            date << "15. " << month << " " << Year;
        }
        date.writeTo(Hauptfenster.Datum);
    }
    fensterGeaendert();
}

namespace {

// Interest is figured in Double and truncated, so small balances never grow.
int64_t withInterest(int64_t amount, double rate) {
    const double a = static_cast<double>(amount);
    return sat::fromDouble(a * rate + a);
}

}  // namespace

void App::HafenEinlauf() {
    const GameMark arrival = mark();
    ToolitemShipDisableMethod();
    ToolitemCannonDisableMethod();
    NeuerMonat();
    ShipMenu = 0;
    PriceForNewCannon = 0;
    PriceForNewShip = 0;
    if (Programmstart) {
        CompradorCloseMethod();
    } else {
        Nachricht = 4;
        CompradorZeigenachricht();
    }
    aktualisiereOrt();
    if (PlayedMonth > 1) {
        // Interest starts with the second played month. A positive bank balance gains 5 % and any
        // nonzero debt gains 9 %: a debt of 1000 becomes 1090, and a balance of 19 becomes 19.95,
        // kept as 19.
        if (Zahlen(2) > 0) Zahlen(2) = withInterest(Zahlen(2), 0.05);
        if (Zahlen(3) != 0) Zahlen(3) = withInterest(Zahlen(3), 0.09);
    }
    ToolitemQTradEnableMethod();
    if (AktuellerOrt == 0) {
        HongKong();
        if (arrival.changed()) return;
    } else {
        ToolitemBankDisableMethod();
        ToolitemTransferDisableMethod();
        ToolitemElderMorrekDisableMethod();
        if (Sarokin > 10) {
            Nachricht = 22;
            CompradorZeigenachricht();
        }
    }

    // Theft from the warehouse, at any port.
    int64_t stored = 0;
    for (int64_t i = 0; i <= 3; ++i) stored = sat::add(stored, Statistik1(i));
    // Only goods above 50 units lose a share. So 120 units stored as 30 of each good pass the test
    // but lose nothing, and no message is shown.
    if (stored > 100 && draws::fraction() < 0.1) {
        bool hit = false;
        for (int64_t i = 0; i <= 3; ++i) {
            const int64_t v = Statistik1(i);
            if (v > 50) {
                const double w = draws::fraction();
                const double vd = static_cast<double>(v);
                // For example, 200 units with a draw of 0.25 keep 150.
                Statistik1(i) = sat::fromDouble(vd - vd * w);
                hit = true;
            }
        }
        if (hit) {
            aktualisieren();
            Nachricht = 20;
            zeigeNachricht();
            if (arrival.changed()) return;
        }
    }

    InHongKongEinlaufen = false;
    PreiseFestlegen();
    aktualisieren();
    if (arrival.changed()) return;

    // About one arrival in five offers a ship, priced from 2102 to just under 11102. ShipMenu is 0
    // from the start of the arrival, or 3 when the Hong Kong visit found the ship damaged; these
    // become 1 and 2.
    if (draws::fraction() > 0.81) {
        PriceForNewShip = sat::fromDouble(draws::fraction() * 9000 + 2102);
        ToolitemShipEnableMethod();
        if (ShipMenu == 0) ShipMenu = 1;
        if (ShipMenu == 3) ShipMenu = 2;
        Nachricht = ShipStatus == 100 ? 5 : 16;
        CompradorZeigenachricht();
    }
    if (draws::fraction() > 0.49) {
        // The price runs from 132 to just under 2132.
        PriceForNewCannon = sat::fromDouble(draws::fraction() * 2000 + 132);
        if (PriceForNewCannon > 0) {
            ToolitemCannonEnableMethod();
        } else {
            ToolitemCannonDisableMethod();
        }
        Nachricht = 7;
        CompradorZeigenachricht();
    }

    // One draw decides both events: below 0.13 it is robbery or a gift, and above 0.61 it is a
    // fine, so one arrival never has both.
    const double r = draws::fraction();
    if (r < 0.13) {
        if (Zahlen(0) > 0) {
            Nachricht = 17;
            const double w = draws::fraction();
            // For example, cash 1000 with w 0.5 loses 1000 * 0.5 / 4 + 1 = 126.
            n = sat::fromDouble(static_cast<double>(Zahlen(0)) * w / 4 + 1);
            Zahlen(0) = sat::sub(Zahlen(0), n);
            zeigeNachricht();
            if (arrival.changed()) return;
        }
        // The step above sets Nachricht to 17 when it takes cash. While Nachricht is not 17, the
        // player gets the draw times 125, truncated.
        if (Nachricht != 17) {
            Nachricht = 23;
            n = sat::fromDouble(draws::fraction() * 125);
            Zahlen(0) = sat::add(Zahlen(0), n);
            zeigeNachricht();
            if (arrival.changed()) return;
        }
    }
    if (Statistik0(0) > 0 && r > 0.61) {
        Nachricht = 19;
        const double w = draws::fraction();
        // The fine is figured on the cash only while there is some: a fine never
        // pays the player.
        const int64_t base = Zahlen(0) > 0 ? Zahlen(0) : 0;
        // The fine is at least 10. Cash 0 is fined 10 and drops to -10, and cash 400 with w 0.5 is
        // fined 110. Good 0 aboard is confiscated as well.
        n = sat::fromDouble(static_cast<double>(base) * w / 2 + 10);
        Zahlen(0) = sat::sub(Zahlen(0), n);
        Statistik0(0) = 0;
        zeigeNachricht();
        if (arrival.changed()) return;
    }
    aktualisieren();
}

void App::HongKong() {
    // Shows the donation window when Sarokin exceeds 10, then the moneylender's warnings for debt
    // above 14000, then the first event question. It then sets new repair costs and, for a damaged
    // ship, enables the ship item and asks the second question. A changed mark ends the visit at
    // any of these points.
    const GameMark visit = mark();
    reisenOrtAnzeigen(Ortsnamentexte::Ortsname0());
    ToolitemBankEnableMethod();
    ToolitemTransferEnableMethod();
    ToolitemElderMorrekEnableMethod();
    aktualisieren();
    if (visit.changed()) return;
    if (Sarokin > 10) {
        ShowDonateWndw();
        if (visit.changed()) return;
    }
    if (!ZuhoheSchuldenErledigt && Zahlen(3) > 14000) {
        if (!zuHoheSchulden() || visit.changed()) return;
    }
    Frage = 1;
    ShowEreignisDialog();
    if (visit.changed()) return;
    ErmittleReparaturkosten();
    if (ShipStatus < 100) {
        ToolitemShipEnableMethod();
        // HafenEinlauf's ship offer turns this 3 into 2.
        ShipMenu = 3;
        Frage = 2;
        ShowEreignisDialog();
    }
}

// The moneylender's braves and reminders; they change nothing in the state.
// Returns false when the game ended or changed under a message.
bool App::zuHoheSchulden() {
    using namespace ZuHoheSchuldenTexte;
    const GameMark visit = mark();
    d = draws::fraction();
    const int64_t braves = randomDigitsOf(d, nLocStr, 2);
    // The digit is read from n, where ZufallszahlErmitteln leaves it. Below 6 picks the first pair
    // of follow-up messages; 6 and above picks the second.
    ZufallszahlErmitteln();
    const int64_t digit = n;
    // The three messages in one buffer.
    std::string text;
    // Each call empties and refills the one buffer, and a mark check follows every message.
    const auto say = [&](std::initializer_list<std::string_view> pieces) {
        text.clear();
        for (const std::string_view piece : pieces) text += piece;
        meldung(text);
    };
    text.reserve(256);
    say({texts::cached<ZuHoheSchulden1Anfang>(), platform::IntText(braves),
         texts::cached<zuHoheSchulden1Ende>()});
    if (visit.changed()) return false;
    if (digit < 6) {
        say({texts::cached<ZuHoheSchulden2Anfang>(), texts::cached<ZuHoheSchulden2von1>()});
        if (visit.changed()) return false;
        say({texts::cached<ZuHoheSchulden3von1>()});
    } else {
        say({texts::cached<ZuHoheSchulden2Anfang>(), texts::cached<ZuHoheSchulden2von2>()});
        if (visit.changed()) return false;
        say({texts::cached<ZuHoheSchulden3von2>()});
    }
    return !visit.changed();
}

void App::ErmittleReparaturkosten() {
    // A draw of 0.6 gives 4.4, stored as 4.
    Reparaturkosten = sat::fromDouble(draws::fraction() * 4 + 2);
}
