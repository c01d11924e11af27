/*
 * Derives the figures the main window shows from the game state. aktualisieren counts cargo,
 * warehouse use and free room, looks up the condition word, checks for overload and net worth, and
 * writes the window's texts. Figure texts pass through writeFigure, which forms a text again only
 * when its numbers differ from those it was last formed from. The text is built backwards in a
 * stack buffer. The refresh also raises Sarokin and may show the millionaire message.
 */
#include "engine/App.h"
#include "engine/ModelText.h"
#include "engine/Names.h"
#include "platform/core/Saturating.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"
#include "texts/Reisetexte.h"
#include "texts/Schiffszustandstexte.h"

namespace {

// A figure's text written backwards from the end of a buffer on the stack.
class Backwards {
  public:
    Backwards& number(int64_t value) {
        // Pieces are put in front of the text so far, so a text is built from its last piece to
        // its first.
        start_ = digitsBefore(start_, value);
        return *this;
    }
    Backwards& text(std::string_view piece) {
        start_ -= piece.size();
        piece.copy(start_, piece.size());
        return *this;
    }
    std::string_view view() const {
        return {start_, static_cast<std::size_t>(chars_ + sizeof chars_ - start_)};
    }

  private:
    char chars_[4 * 20 + 3 + 16];  // four numbers and their separators, or a number and a word
    char* start_ = chars_ + sizeof chars_;
};

template <typename Form, typename... Numbers>
[[gnu::noinline]] void formFigure(FigureText& shown, Form form, Numbers... numbers) {
    Backwards text;
    form(text);
    shown.form(text.view(), numbers...);
}

// Forms a figure's text from its numbers, unless it was formed from them already.
template <typename Form, typename... Numbers>
void writeFigure(FigureText& shown, Form form, Numbers... numbers) {
    if (!shown.formedFrom(numbers...)) formFigure(shown, form, numbers...);
}

void writePlainNumber(FigureText& shown, int64_t value) {
    writeFigure(
        shown, [&](Backwards& text) { text.number(value); }, value);
}

// The money form of the main window's figures: millions above 999,999. The count of
// millions keeps all its digits (12,345,678,901 shows "12345 Million").
void writeMoneyForm(FigureText& shown, int64_t value, int64_t& millions) {
    // millions is written only above 999,999, so below that it keeps its value. For example,
    // 2,500,000 shows "2 Million" and sets millions to 2.
    if (value > 999999) millions = value / 1000000;  // exact, where a Double would round up
    writeFigure(
        shown,
        [&](Backwards& text) {
            if (value <= 999999) {
                text.number(value);
            } else {
                text.text(" Million").number(value / 1000000);
            }
        },
        value);
}

// The condition word, which the refresh has just looked up, and the percentage: formed
// again when the percentage or the word changed.
void writeCondition(FigureText& shown, const std::string& word, int64_t percent) {
    const auto size = static_cast<int64_t>(word.size());
    // The cache keys on numbers, so the word's length stands in for the word. The prefix
    // comparison tells apart two words of the same length.
    if (shown.formedFrom(percent, size) &&
        sameText(std::string_view(shown.str()).substr(0, word.size()), word))
        return;
    ModelText text;
    text << word << " (" << percent << "%)";
    shown.form(text.view(), percent, size);
}

void writeGoodsColumn(FigureText& shown, const platform::CheckedArray<int64_t, 5>& goods) {
    const int64_t a = goods(0), b = goods(1), c = goods(2), d = goods(3);
    writeFigure(
        shown,
        [&](Backwards& text) {
            // Written backwards, the text reads good 0 first: 5, 0, 12, 3 gives "5\r0\r12\r3". The
            // fifth element is not shown.
            text.number(d).text("\r").number(c).text("\r").number(b).text("\r").number(a);
        },
        a, b, c, d);
}

constexpr int64_t kWarehouseRoom = 10000;

}  // namespace

void App::ShipBelegtMethode() {
    int64_t used = 0;
    for (int64_t i = 0; i <= 3; ++i) used = sat::add(used, Statistik0(i));
    // Each cannon takes 10 units of hold. With 40 cargo and 3 cannons, 70 units are used, so a
    // hold of 60 leaves -10 free.
    if (Zahlen(1) > 0) used = sat::add(used, sat::mul(10, Zahlen(1)));
    ShipBelegt = used;
    ShipFree = sat::sub(ShipsHold, ShipBelegt);
}

void App::OverloadMethode() {
    ShipBelegtMethode();
    if (ShipsHold < ShipBelegt) {
        IsOverload = true;
        Hauptfenster.Zahlentext6Visible = false;
        Hauptfenster.Canvas2Visible = true;
    } else {
        IsOverload = false;
        Hauptfenster.Zahlentext6Visible = true;
        Hauptfenster.Textwert1Visible = false;
        Hauptfenster.Canvas2Visible = false;
    }
}

void App::MillionaireMethode() {
    NetWorth = sat::add(Zahlen(0), Zahlen(2));
    // Debt lowers net worth by its size, whatever its sign. Cash 800 and bank 500 give 1000 with a
    // debt of either 300 or -300.
    if (Zahlen(3) < 0) NetWorth = sat::add(NetWorth, Zahlen(3));
    if (Zahlen(3) > 0) NetWorth = sat::sub(NetWorth, Zahlen(3));
    // The message shows once, because nothing here clears Millionaire.
    if (NetWorth > 999999 && !Millionaire) {
        Millionaire = true;
        meldung(GeldTexte::MillionaireText());
    }
}

void App::SchiffszustandErmitteln() {
    using namespace Schiffszustandstexte;
    // aktualisieren calls this after writeMoneyForm, so n holds ShipStatus at the end of every
    // refresh.
    n = ShipStatus;
    const int64_t c = ShipStatus;
    // For example, 80 picks Schiffszustand97, 20 picks Schiffszustand37 and 19 picks
    // Schiffszustand20.
    const std::string& word = c >= 98   ? texts::cached<Schiffszustand98>()
                              : c >= 79 ? texts::cached<Schiffszustand97>()
                              : c >= 59 ? texts::cached<Schiffszustand79>()
                              : c >= 37 ? texts::cached<Schiffszustand59>()
                              : c >= 20 ? texts::cached<Schiffszustand37>()
                                        : texts::cached<Schiffszustand20>();
    // Mostly the word it was: compared, not copied again.
    writeModelText(SchiffszustandStr, word);
}

void App::AddSarokin() {
    int64_t goods = 0;
    for (int64_t j = 0; j <= 3; ++j)
        if (Statistik0(j) > 1) ++goods;
    // This runs on every refresh. Sarokin rises by 2 when more than one good has more than 1 unit
    // aboard, and by 1 otherwise.
    Sarokin = sat::add(Sarokin, goods > 1 ? 2 : 1);
}

void App::aktualisieren() {
    MainWindowModel& w = Hauptfenster;
    writePlainNumber(w.Zahlentext(6), ShipsHold);
    AddSarokin();
    writeModelText(w.Fenstertext0, NameDerFirma);
    for (int64_t i = 0; i <= 3; ++i) writeMoneyForm(w.Zahlentext(i), Zahlen(i), n);
    writeGoodsColumn(w.StatistikText(0), Statistik0);
    writeGoodsColumn(w.StatistikText(1), Statistik1);
    writeGoodsColumn(w.StatistikText(2), Statistik2);
    int64_t stored = 0;
    for (int64_t i = 0; i <= 3; ++i) stored = sat::add(stored, Statistik1(i));
    writePlainNumber(w.Zahlentext(4), stored);
    Zahlen(4) = stored;
    // Room is fixed at 10000, so storage above that gives a negative free figure.
    Zahlen(5) = sat::sub(kWarehouseRoom, stored);
    writePlainNumber(w.Zahlentext(5), Zahlen(5));
    // The word must be looked up before writeCondition, which shows it.
    SchiffszustandErmitteln();
    writeCondition(w.Zahlentext(7), SchiffszustandStr, ShipStatus);
    OverloadMethode();
    ++w.Repaints;
    fensterGeaendert();
    // This runs last, so any millionaire message appears after the window has taken the new
    // figures.
    MillionaireMethode();
}

void App::aktualisiereOrt() {
    // A place outside 0 to 6 keeps the old name on screen but still becomes AktuellerOrt. Only
    // place 0 enables the Hong Kong items.
    if (NeuerOrt >= 0 && NeuerOrt <= 6) Hauptfenster.Textwert0 = portName(NeuerOrt);
    AktuellerOrt = NeuerOrt;
    fensterGeaendert();
    if (AktuellerOrt == 0) {
        ToolitemElderMorrekEnableMethod();
        ToolitemBankEnableMethod();
        ToolitemTransferEnableMethod();
    } else {
        ToolitemElderMorrekDisableMethod();
        ToolitemBankDisableMethod();
        ToolitemTransferDisableMethod();
    }
}

void App::Ende() {
    // Raised first, so every GameMark taken before this call reports changed from here on.
    ++EndeCount;
    meldung(Reisetexte::EndMsg());
    DisplayEndWndw();
}
