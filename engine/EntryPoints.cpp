/*
 * The entry points behind the trade, bank, transfer, loan, shipyard and retire commands. Each
 * checks the figures it needs, such as cash in Zahlen(0), stock in Statistik0/Statistik1, the
 * location and the prices, and then either shows a refusal message or opens the window that does
 * the work. Buy and sell clear au, open their window, and run BuyMethod or SellMethod only when
 * the window has set au. This relies on the window call returning once the window has closed. Sums
 * use sat::add, so very large figures saturate instead of wrapping.
 */
#include "engine/App.h"
#include "platform/core/Environment.h"
#include "platform/core/Saturating.h"
#include "shipyard/Offers.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"
#include "texts/Schiffstexte.h"

void App::BuyCont() {
    WndwSizeAvailableMethod();
    // Below one unit of cash the command is refused before any window opens. The per-good branch
    // below also compares the cash with that good's price.
    if (Zahlen(0) < 1) {
        meldung(texts::cached<GeldTexte::BuyNoCash>());
        return;
    }
    // au is cleared before the window opens, so a value left over from an earlier command cannot
    // trigger a purchase. For a ToDealWith outside 0–4 no window opens, au stays false and nothing
    // is bought.
    au = false;
    if (ToDealWith >= 0 && ToDealWith <= 3) {
        if (Zahlen(0) < Preise(ToDealWith)) {
            meldung(texts::cached<GeldTexte::GenugGeldText>());
        } else {
            zeigeFenster(Window::KaufEinsFenster);
        }
    } else if (ToDealWith == 4) {
        ShowKaufFenster();
    }
    if (au) BuyMethod();
}

void App::SellCont() {
    WndwSizeAvailableMethod();
    // The chosen good counts twice; the sum is below 1 only when there is nothing
    // at all to sell.
    int64_t stock = 0;
    const bool chosen = ToDealWith >= 0 && ToDealWith <= 3;
    if (chosen) stock = sat::add(stock, Statistik0(ToDealWith));
    for (int64_t i = 0; i <= 3; ++i) stock = sat::add(stock, Statistik0(i));
    // Statistik1 stock counts only at location 0. For example, with ToDealWith 2 and Statistik0
    // holding 3 of good 2 elsewhere, stock is 3+3=6.
    if (AktuellerOrt == 0) {
        if (chosen) stock = sat::add(stock, Statistik1(ToDealWith));
        for (int64_t i = 0; i <= 3; ++i) stock = sat::add(stock, Statistik1(i));
    }
    if (stock < 1) {
        meldung(texts::cached<GeldTexte::ToSellNothing>());
        return;
    }
    au = false;
    if (chosen) {
        ShowVerkaufEinsFenster();
    } else if (ToDealWith == 4) {
        ShowVerkaufsfenster();
    }
    if (au) SellMethod();
}

void App::VisitBankDeposit() {
    if (Zahlen(0) > 0) {
        zeigeFenster(Window::BankDepositWndw);
    } else {
        meldung(GeldTexte::BankBesuchenNoCash());
    }
}

void App::VisitBankWithDraw() {
    if (Zahlen(2) > 0) {
        zeigeFenster(Window::BankWithDrawWndw);
    } else {
        meldung(GeldTexte::NoCashAtBankText());
    }
}

void App::VisitBank() {
    if (sat::add(Zahlen(0), Zahlen(2)) == 0) {
        meldung(GeldTexte::BankBesuchenNoCash());
    } else {
        ShowBankBesuchenWndw();
    }
}

void App::TransferCont() {
    WndwSizeAvailableMethod();
    // Only the chosen good is checked here. transcargo marks this single-good path, while
    // TransferCargo clears it.
    if (sat::add(Statistik0(ToDealWith), Statistik1(ToDealWith)) < 1) {
        meldung(CommandswindowBefehle::TransferNoCargo());
        return;
    }
    transcargo = true;
    ShowTransCargoWndw();
}

void App::TransferCargo() {
    int64_t held = 0;
    for (int64_t i = 0; i <= 3; ++i) held = sat::add(held, sat::add(Statistik0(i), Statistik1(i)));
    if (held < 1) {
        meldung(CommandswindowBefehle::TransferNoCargo());
        return;
    }
    transcargo = false;
    // The last good with any stock, aboard or stored, is preselected.
    for (int64_t i = 0; i <= 3; ++i)
        if (Statistik0(i) > 0 || Statistik1(i) > 0) ToDealWith = i;
    ShowTransCargoWndw();
}

void App::ElderMorrekBorrowCont() {
    WndwSizeAvailableMethod();
    // Holding the option key picks the slider window; otherwise the text-entry window opens.
    zeigeFenster(platform::optionKeyDown() ? Window::ElderMorrekBorrowSliderWndw
                                           : Window::ElderMorrekBorrowTextWndw);
}

void App::ElderMorrekRepayCont() {
    WndwSizeAvailableMethod();
    zeigeFenster(Window::ElderMorrekRepaySliderWndw);
}

void App::BuyRepairShipMethod() {
    if (ShipMenu == 1) {
        ShowBuyShipWndw();
        return;
    }
    // ChoosedOption is reset so that an earlier dialog's value cannot choose a branch. With no
    // ship on offer (price below 1), repair (2) is chosen without asking.
    ChoosedOption = 0;
    if (PriceForNewShip < 1) {
        ChoosedOption = 2;
    } else {
        ShowBuyorRepairWndw();
    }
    // 1 buys a ship, and 2 or 3 go to repair. Any other value, such as 0, does nothing.
    if (ChoosedOption == 1) {
        ShowBuyShipWndw();
    } else if (ChoosedOption == 2 || ChoosedOption == 3) {
        reparaturWahl();
    }
}

void App::RepairShipPreMethod() {
    reparaturWahl();
}

void App::reparaturWahl() {
    if (platform::optionKeyDown()) {
        ShowSchiffDestrWndw();
    } else if (ShipStatus > 98) {
        ShowRepFensterKlein();
    } else {
        ShowReparaturfenster();
    }
}

void App::BuyCannonMethod() {
    // Only the cargo counts here, not the cannons already aboard. The count stays
    // local: the used and free hold keep agreeing with each other.
    if (!shipyard::cannonFitsBesideCargo(*this)) {
        meldung(Schiffstexte::BuyCannonLessHold());
    } else {
        ShowBuyCannonWndw();
    }
}

void App::RetireMethod() {
    // Question 3 is the retire question. EreignisfrageBestaetigen answers it with 10 only when
    // confirmed, and only then does the game end.
    Frage = 3;
    ShowEreignisDialog();
    if (FrageAntwort == 10) Beenden();
}
