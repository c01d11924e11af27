/*
 * Defines the toolbar's six drop-down menus in one table, kMenus, with the number of entries, a
 * text builder, an optional App field and the App methods to call. attachDropDownMenus fills each
 * menu with the current texts. A choice is matched by rebuilding the texts one by one (matchEntry)
 * and carried out by chooseEntry, which stores the entry index first and then calls the entry
 * point. pressButton handles the two push buttons separately.
 */
#include "ui/main/ToolbarMenus.h"

#include <QMenu>

#include "engine/App.h"
#include "engine/Names.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/DropDownButton.h"
#include "texts/ElderMorrekTexte.h"
#include "texts/GeldTexte.h"
#include "ui/main/Toolbar640.h"

namespace mainwindow {

namespace {

// One ellipsis character, appended to entries that open a further dialog.
const std::string kEllipsis = "\u2026";

// One drop-down menu: its entry texts, built one at a time, and what an entry does.
struct DropDownMenu {
    const char* button;
    int64_t entries;
    // Builds the text for one entry index; it is called again each time a choice is matched.
    std::string (*text)(App& app, int64_t entry);
    int64_t App::*store;    // receives the entry's index first, or nullptr
    void (App::*run)();     // entry point of every entry, or of entry 0
    void (App::*second)();  // entry point of entry 1 where it differs, or nullptr
};

std::string merchandiseText(App& app, int64_t entry) {
    return app.BuyMerchandiseText(entry);
}

std::string bankText(App&, int64_t entry) {
    // Entry 0 is deposit and any other index is withdraw; only two entries are built.
    return (entry == 0 ? GeldTexte::BankBesuchenDepositShortText()
                       : GeldTexte::BankBesuchenWithdrawShortText()) +
           kEllipsis;
}

std::string transferText(App&, int64_t entry) {
    return goodName(entry) + kEllipsis;
}

std::string portText(App&, int64_t entry) {
    return portName(entry);
}

std::string moneylenderText(App&, int64_t entry) {
    return (entry == 0 ? ElderMorrekTexte::ElderMorrekBorrowShortText()
                       : ElderMorrekTexte::ElderMorrekRepayShortText()) +
           kEllipsis;
}

// The Buy and Sell menus share their texts; the button decides. The current port is
// listed too; the departure step answers it.
const DropDownMenu kMenus[] = {
    {"ToolItemBuy", 5, merchandiseText, &App::ToDealWith, &App::BuyCont, nullptr},
    {"ToolItemSell", 5, merchandiseText, &App::ToDealWith, &App::SellCont, nullptr},
    {"ToolItemBank", 2, bankText, nullptr, &App::VisitBankDeposit, &App::VisitBankWithDraw},
    {"ToolItemTransfer", 4, transferText, &App::ToDealWith, &App::TransferCont, nullptr},
    {"ToolItemQTrad", 7, portText, &App::NeuerOrt, &App::HafenVerlassenMethod, nullptr},
    {"ToolItemElderMorrek", 2, moneylenderText, nullptr, &App::ElderMorrekBorrowCont,
     &App::ElderMorrekRepayCont},
};

// The name must match exactly; a button without a menu gives nullptr.
const DropDownMenu* menuOf(const QString& button) {
    for (const DropDownMenu& menu : kMenus)
        if (button == QLatin1String(menu.button)) return &menu;
    return nullptr;
}

QString withoutAmpersands(QString text) {
    // Strips Qt mnemonic markers so that a marked and an unmarked text compare equal.
    return text.remove(QLatin1Char('&'));
}

}  // namespace

void attachDropDownMenus(Toolbar640& toolbar, App& app) {
    for (const DropDownMenu& dropDown : kMenus) {
        QAction* item = toolbar.item(QString::fromLatin1(dropDown.button));
        // The menu is a child of the toolbar, so it is freed along with it.
        auto* menu = new QMenu(&toolbar);
        // The texts are fixed when the menu is built; a later change in App shows only once the
        // menus are attached again.
        for (int64_t entry = 0; entry < dropDown.entries; ++entry)
            platform::setCaption(menu->addAction(QString()), dropDown.text(app, entry));
        platform::attachDropDown(toolbar.buttonFor(item), menu);
    }
}

std::optional<int64_t> matchEntry(const QString& button, const QString& chosen, App& app) {
    const DropDownMenu* menu = menuOf(button);
    if (!menu) return std::nullopt;
    const QString wanted = withoutAmpersands(chosen);
    for (int64_t entry = 0; entry < menu->entries; ++entry) {
        const QString text = withoutAmpersands(QString::fromStdString(menu->text(app, entry)));
        // The first match wins, so two equal texts always give the lower index.
        if (text.compare(wanted, Qt::CaseInsensitive) == 0) return entry;
    }
    return std::nullopt;
}

void chooseEntry(const QString& button, const QString& chosen, App& app) {
    const DropDownMenu* menu = menuOf(button);
    const std::optional<int64_t> entry = matchEntry(button, chosen, app);
    if (menu == nullptr || !entry) return;
    // The index goes into the field before the call, because the entry point reads it from there;
    // choosing Transfer entry 2 sets ToDealWith to 2, then calls TransferCont.
    if (menu->store) app.*menu->store = *entry;
    (app.*(*entry == 1 && menu->second ? menu->second : menu->run))();
}

void pressButton(const QString& button, App& app) {
    // Runs for every name, before the check below; a name other than Ship or Cannon triggers
    // nothing more.
    app.WndwSizeAvailableMethod();
    if (button == QLatin1String("ToolItemShip")) {
        app.BuyRepairShipMethod();
    } else if (button == QLatin1String("ToolItemCannon")) {
        app.BuyCannonMethod();
    }
}

}  // namespace mainwindow
