#include "engine/App.h"
#include "engine/Names.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/GeldTexte.h"
#include "texts/Reisetexte.h"
#include "texts/Schiffszustandstexte.h"

namespace {

// The money form of the main window's figures: millions above 999,999. The count
// of millions keeps all its digits (12,345,678,901 shows "12345 Million").
std::string moneyForm(int64_t value, int64_t& millions) {
    if (value <= 999999) return platform::intText(value);
    millions = value / 1000000;  // exact, where a Double would round 999,999,999,999,999,999 up
    return platform::intText(millions) + " Million";
}

std::string goodsColumn(const platform::CheckedArray<int64_t, 5>& goods) {
    std::string text;
    for (int64_t i = 0; i <= 3; ++i) {
        if (i > 0) text += '\r';
        text += platform::intText(goods(i));
    }
    return text;
}

constexpr int64_t kWarehouseRoom = 10000;

}  // namespace

void App::ShipBelegtMethode() {
    int64_t used = 0;
    for (int64_t i = 0; i <= 3; ++i) used = sat::add(used, Statistik0(i));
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
    if (Zahlen(3) < 0) NetWorth = sat::add(NetWorth, Zahlen(3));
    if (Zahlen(3) > 0) NetWorth = sat::sub(NetWorth, Zahlen(3));
    if (NetWorth > 999999 && !Millionaire) {
        Millionaire = true;
        meldung(GeldTexte::MillionaireText());
    }
}

void App::SchiffszustandErmitteln() {
    n = ShipStatus;
    const int64_t c = ShipStatus;
    if (c >= 98) {
        SchiffszustandStr = Schiffszustandstexte::Schiffszustand98();
    } else if (c >= 79) {
        SchiffszustandStr = Schiffszustandstexte::Schiffszustand97();
    } else if (c >= 59) {
        SchiffszustandStr = Schiffszustandstexte::Schiffszustand79();
    } else if (c >= 37) {
        SchiffszustandStr = Schiffszustandstexte::Schiffszustand59();
    } else if (c >= 20) {
        SchiffszustandStr = Schiffszustandstexte::Schiffszustand37();
    } else {
        SchiffszustandStr = Schiffszustandstexte::Schiffszustand20();
    }
}

void App::AddSarokin() {
    int64_t goods = 0;
    for (int64_t j = 0; j <= 3; ++j)
        if (Statistik0(j) > 1) ++goods;
    Sarokin = sat::add(Sarokin, goods > 1 ? 2 : 1);
}

void App::aktualisieren() {
    MainWindowModel& w = Hauptfenster;
    w.Zahlentext(6) = platform::intText(ShipsHold);
    AddSarokin();
    w.Fenstertext0 = NameDerFirma;
    for (int64_t i = 0; i <= 3; ++i) w.Zahlentext(i) = moneyForm(Zahlen(i), n);
    w.StatistikText(0) = goodsColumn(Statistik0);
    w.StatistikText(1) = goodsColumn(Statistik1);
    w.StatistikText(2) = goodsColumn(Statistik2);
    int64_t stored = 0;
    for (int64_t i = 0; i <= 3; ++i) stored = sat::add(stored, Statistik1(i));
    w.Zahlentext(4) = platform::intText(stored);
    Zahlen(4) = stored;
    Zahlen(5) = sat::sub(kWarehouseRoom, stored);
    w.Zahlentext(5) = platform::intText(Zahlen(5));
    SchiffszustandErmitteln();
    w.Zahlentext(7) = SchiffszustandStr + " (" + platform::intText(ShipStatus) + "%)";
    OverloadMethode();
    ++w.Repaints;
    fensterGeaendert();
    MillionaireMethode();
}

void App::aktualisiereOrt() {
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
    ++EndeCount;
    meldung(Reisetexte::EndMsg());
    DisplayEndWndw();
}
