/*
 * Turns an App's state into name=value lines and keeps a running hash of text for comparing runs.
 * Helper functions write groups of fields in a fixed order, each through one overloaded collector
 * whose argument type picks the formatting. Two dumps of equal states therefore match line by
 * line, and any difference names its field. A checked array becomes one line per element, and
 * strings are written in the translation file's encoding.
 */
#include "support/StateDump.h"

#include "platform/core/Numbers.h"
#include "texts/TranslationFile.h"

namespace quendal_test {

namespace {

// Collects the lines. The overload that matches a value's type picks its text: decimal for
// integers, true or false for bools, the platform's number text for doubles and the translation
// encoding for strings.
class Lines {
  public:
    void put(std::string_view name, int64_t value) { line(name, std::to_string(value)); }
    void put(std::string_view name, bool value) { line(name, value ? "true" : "false"); }
    void put(std::string_view name, double value) { line(name, platform::doubleText(value)); }
    void put(std::string_view name, const std::string& value) {
        line(name, texts::encodeTranslationText(value));
    }
    // Flattens an array into one line per element, named like an index call: a field X with three
    // elements gives X(0), X(1) and X(2). Each element goes back through put, so its type picks
    // its format just as a field's type does.
    template <typename T, std::size_t N>
    void put(std::string_view name, const platform::CheckedArray<T, N>& values) {
        for (int64_t i = 0; i < values.size(); ++i)
            put(std::string(name) + "(" + std::to_string(i) + ")", values(i));
    }

    std::vector<std::string> lines;

  private:
    void line(std::string_view name, const std::string& value) {
        lines.push_back(std::string(name) + "=" + value);
    }
};

// #field turns the member's name into the line's name, so each line names the member as it is
// spelled in App. The model variant adds the prefix Hauptfenster. by joining string literals.
#define QUENDAL_PUT(field) out.put(#field, app.field)
#define QUENDAL_PUT_MODEL(field) out.put("Hauptfenster." #field, app.Hauptfenster.field)

// Firm, ship and hold, cargo and prices, then date and port, in this order.
void firmAndPlace(const App& app, Lines& out) {
    QUENDAL_PUT(NameDerFirma);
    QUENDAL_PUT(ShipsHold);
    QUENDAL_PUT(ShipStatus);
    QUENDAL_PUT(ShipBelegt);
    QUENDAL_PUT(ShipFree);
    QUENDAL_PUT(IsOverload);
    QUENDAL_PUT(Zahlen);
    QUENDAL_PUT(Statistik0);
    QUENDAL_PUT(Statistik1);
    QUENDAL_PUT(Statistik2);
    QUENDAL_PUT(Preise);
    QUENDAL_PUT(NetWorth);
    QUENDAL_PUT(Millionaire);
    QUENDAL_PUT(Kraftprotz);
    QUENDAL_PUT(AktuellerOrt);
    QUENDAL_PUT(NeuerOrt);
    QUENDAL_PUT(Year);
    QUENDAL_PUT(Month);
    QUENDAL_PUT(PlayedMonth);
    QUENDAL_PUT(PlayedYears);
    QUENDAL_PUT(MinPreis);
    QUENDAL_PUT(MaxPreis);
    QUENDAL_PUT(MinDroppedPreis);
    QUENDAL_PUT(MaxRisenPreis);
    QUENDAL_PUT(Sonderpreis);
    QUENDAL_PUT(PriceForNewShip);
    QUENDAL_PUT(PriceForNewCannon);
    QUENDAL_PUT(ShipMenu);
    QUENDAL_PUT(ChoosedOption);
    QUENDAL_PUT(Reparaturkosten);
}

// Events, questions, pirates and the trade in progress, followed by the session flags.
void eventsAndScratch(const App& app, Lines& out) {
    QUENDAL_PUT(Sarokin);
    QUENDAL_PUT(SarokinWants);
    QUENDAL_PUT(SarokinsPiraten);
    QUENDAL_PUT(SarokinAgain);
    QUENDAL_PUT(NumberOfPirates);
    QUENDAL_PUT(Nachricht);
    QUENDAL_PUT(Frage);
    QUENDAL_PUT(FrageAntwort);
    QUENDAL_PUT(AnzahlNachrichten);
    QUENDAL_PUT(CmprdorText);
    QUENDAL_PUT(SchiffszustandStr);
    QUENDAL_PUT(n);
    QUENDAL_PUT(d);
    QUENDAL_PUT(nLoc);
    QUENDAL_PUT(nLocStr);
    QUENDAL_PUT(Handel);
    QUENDAL_PUT(Gesamtkosten);
    QUENDAL_PUT(PlaceToWarehouse);
    QUENDAL_PUT(Auswahl);
    QUENDAL_PUT(au);
    QUENDAL_PUT(ToDealWith);
    QUENDAL_PUT(ToTransfer);
    QUENDAL_PUT(TransferDirection);
    QUENDAL_PUT(transcargo);
    QUENDAL_PUT(Startenmit);
    // The enum is written as its underlying number, since no put overload takes it.
    out.put("NeuesSpielErgebnis", static_cast<int64_t>(app.NeuesSpielErgebnis));
    QUENDAL_PUT(Programmstart);
    QUENDAL_PUT(LaufendesSpiel);
    QUENDAL_PUT(InHongKongEinlaufen);
    QUENDAL_PUT(FldrsCheckedApp);
    QUENDAL_PUT(ZuhoheSchuldenErledigt);
    QUENDAL_PUT(GameSerial);
    QUENDAL_PUT(EndeCount);
}

void namesAndFiles(const App& app, Lines& out) {
    QUENDAL_PUT(Ortsname);
    QUENDAL_PUT(Monatsname);
    QUENDAL_PUT(MonatsnameShort);
    QUENDAL_PUT(BuyMerchandiseText);
    QUENDAL_PUT(WndwSize);
    QUENDAL_PUT(FensterpositionenH);
    QUENDAL_PUT(FensterpositionenV);
    QUENDAL_PUT(Geldgeberfehler);
    QUENDAL_PUT(SaveLongExtension);
    QUENDAL_PUT(ShTsize);
    QUENDAL_PUT(LastPrefsTbVar);
    QUENDAL_PUT(ShowSplashScreenVar);
    QUENDAL_PUT(PathtoSavedGmsVar);
    QUENDAL_PUT(PathtosavedGames);
    // Paths are passed as strings, so they are encoded like any other text.
    out.put("app_f", app.app_f.string());
    out.put("f_prefs", app.f_prefs.string());
    QUENDAL_PUT(NameOfSavedGame);
    QUENDAL_PUT(DontAskForSavegame);
    QUENDAL_PUT(DontAskForSavegameStr);
    QUENDAL_PUT(AboutToSaveaGame);
    QUENDAL_PUT(SaveGameWndType);
    QUENDAL_PUT(SelectedSlot);
    QUENDAL_PUT(fname);
    QUENDAL_PUT(Fix_Remove_chr13_Str);
}

void antiquity(const App& app, Lines& out) {
    // The braced list deduces one pair type from its first entry and converts every later entry to
    // it. So each value is written by the overload for ZebKornspeicher's type.
    for (const auto& [name, value] : {std::pair{"ZebKornspeicher", app.ZebKornspeicher},
                                      {"ZebEinwohner", app.ZebEinwohner},
                                      {"ZebMorgenLandMenge", app.ZebMorgenLandMenge},
                                      {"ZebMorgenLandPreis", app.ZebMorgenLandPreis},
                                      {"ZebFehlerMeldung", app.ZebFehlerMeldung},
                                      {"ZebVar", app.ZebVar},
                                      {"ZebIM", app.ZebIM},
                                      {"ZebFrage", app.ZebFrage},
                                      {"ZebToSow", app.ZebToSow},
                                      {"ZebRunde", app.ZebRunde},
                                      {"ZebKornverteilen", app.ZebKornverteilen},
                                      {"ZebJahre", app.ZebJahre},
                                      {"ZebErnte", app.ZebErnte},
                                      {"ZebRatten", app.ZebRatten},
                                      {"ZebH1", app.ZebH1},
                                      {"ZebH2", app.ZebH2},
                                      {"ZebVerhungerte", app.ZebVerhungerte},
                                      {"ZebHO", app.ZebHO},
                                      {"ZebPestOpfer", app.ZebPestOpfer},
                                      {"ZebPO", app.ZebPO},
                                      {"ZebZuagroaste", app.ZebZuagroaste},
                                      {"ZebZO", app.ZebZO},
                                      {"ZebMitteilung", app.ZebMitteilung}})
        out.put(name, value);
}

void mainWindowModel(const App& app, Lines& out) {
    QUENDAL_PUT_MODEL(Zahlentext);
    QUENDAL_PUT_MODEL(StatistikText);
    QUENDAL_PUT_MODEL(Fenstertext0);
    QUENDAL_PUT_MODEL(Textwert0);
    QUENDAL_PUT_MODEL(Datum);
    QUENDAL_PUT_MODEL(Titel);
    QUENDAL_PUT_MODEL(Zahlentext6Visible);
    QUENDAL_PUT_MODEL(Textwert1Visible);
    QUENDAL_PUT_MODEL(Canvas2Visible);
    QUENDAL_PUT_MODEL(PagePanel1);
    QUENDAL_PUT_MODEL(CompradorText);
    QUENDAL_PUT_MODEL(CompradorSelStart);
    // Toolbar entries get the prefix Hauptfenster.toolbar. and use the same single-pair-type list
    // as the antiquity fields.
    const MainWindowModel::Toolbar& t = app.Hauptfenster.toolbar;
    for (const auto& [name, value] : {std::pair{"Buy", t.Buy},
                                      {"Sell", t.Sell},
                                      {"Bank", t.Bank},
                                      {"Transfer", t.Transfer},
                                      {"QTrad", t.QTrad},
                                      {"Ship", t.Ship},
                                      {"Cannon", t.Cannon},
                                      {"ElderMorrek", t.ElderMorrek}})
        out.put(std::string("Hauptfenster.toolbar.") + name, value);
    QUENDAL_PUT_MODEL(EditMenuTitle);
    QUENDAL_PUT_MODEL(ViewMenuTitle);
    QUENDAL_PUT_MODEL(WndwMenuTitle);
    QUENDAL_PUT_MODEL(Repaints);
}

#undef QUENDAL_PUT
#undef QUENDAL_PUT_MODEL

}  // namespace

// The order of the calls is the order of the lines. Moving out of the collector hands the vector
// back without copying it.
std::vector<std::string> stateLines(const App& app) {
    Lines out;
    firmAndPlace(app, out);
    eventsAndScratch(app, out);
    namesAndFiles(app, out);
    antiquity(app, out);
    mainWindowModel(app, out);
    return std::move(out.lines);
}

// Mixes each byte into the hash with an xor followed by a multiplication by a fixed odd constant.
// The end mark is added even for empty text, so adding an empty string still changes the digest.
void Digest::add(std::string_view text) {
    for (const char c : text) {
        // On platforms where char is signed, the cast keeps a byte above 127 from being
        // sign-extended into the high bits.
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ull;
    }
    hash_ ^= 0xFF;  // an end mark, so "ab"+"c" differs from "a"+"bc"
    hash_ *= 1099511628211ull;
}

// Hashes the number's decimal text, so add(42) and add("42") change the digest in the same way.
void Digest::add(int64_t value) {
    add(std::to_string(value));
}

}  // namespace quendal_test
