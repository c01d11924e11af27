/*
 * A sheet that offers one cannon at the price App holds. Opening it shows the offer and enables
 * Buy only when the cannon fits and the price is at least 1. A click on either button closes it;
 * Buy first checks room and money once more and then buys. Every instance comes through one
 * WindowSlot.
 */
#include "shipyard/BuyCannonWindow.h"

#include <QLabel>
#include <QPushButton>

#include "engine/App.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shipyard/Offers.h"
#include "shipyard/SheetParts.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/Schiffstexte.h"

namespace {

// instance() and find() both go through this one slot.
platform::WindowSlot<BuyCannonWindow>& slot() {
    static platform::WindowSlot<BuyCannonWindow> sheets;
    return sheets;
}

// Indices of the two buttons in buttons_, passed back to BuyCannonButton_Action by onEach.
constexpr int64_t kBuy = 0;
constexpr int64_t kCancel = 1;

}  // namespace

BuyCannonWindow::BuyCannonWindow() : Sheet(QSize(516, 146)) {
    shipyard::frameSheet(this, "BuyCannonWindow", CommandswindowBefehle::Befehl7());
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    platform::onScaleChange(picture_, [this] { Canvas1_ScaleFactorChanged(); });
    // Called last, because Event_Open fills text_ and buttons_, which CreateControls has only just
    // made.
    Event_Open();
}

BuyCannonWindow& BuyCannonWindow::instance() {
    return slot().get();
}

BuyCannonWindow* BuyCannonWindow::find() {
    return slot().find();
}

void BuyCannonWindow::Event_ScaleFactorChanged() {
    update();
}

void BuyCannonWindow::Canvas1_ScaleFactorChanged() {
    picture_->update();
}

void BuyCannonWindow::CreateControls() {
    text_ = shipyard::makeLabel(this, QStringLiteral("StaticText1"), {20, 20, 479, 61},
                                Schiffstexte::BuyCannonQuestion(), false, true);
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { BuyCannonButton_Action(i); });
    setDefaultButton(&shipyard::addButton(buttons_, kBuy, this, {427, 106, 69, 20},
                                          CommandswindowBefehle::Befehl1()));
    setCancelButton(&shipyard::addButton(buttons_, kCancel, this, {317, 106, 98, 20},
                                         Languages::Cancelbutton()));
    picture_ = shipyard::makeEmblem(this, {20, 94, 32, 32});
}

void BuyCannonWindow::Event_Open() {
    App& app = App::instance();
    shipyard::showText(text_, shipyard::cannonOfferText(app.PriceForNewCannon));
    app.ShipBelegtMethode();
    if (!shipyard::cannonFitsCounted(app)) {
        // Before the sheet is shown: only Cancel is left.
        buttons_(kBuy).setEnabled(false);
        app.shell().showMessage(Schiffstexte::BuyCannonLessHold());
    } else {
        // A price of 0 or less leaves Buy disabled; with a price of 0 the offer shows with Cancel
        // alone active.
        buttons_(kBuy).setEnabled(app.PriceForNewCannon >= 1);
    }
}

void BuyCannonWindow::BuyCannonButton_Action(int64_t index) {
    // Any index other than kBuy, here Cancel, only closes.
    if (index != kBuy) {
        close();
        return;
    }
    App& app = App::instance();
    // Checked again at the click. The first failed test shows its message and skips the purchase,
    // and the sheet closes in every case.
    if (!shipyard::cannonFitsBesideCargo(app)) {
        app.shell().showMessage(Schiffstexte::BuyCannonLessHold());
    } else if (!shipyard::canPay(app.Zahlen(0), app.PriceForNewCannon)) {
        app.shell().showMessage(GeldTexte::GenugGeldText());
    } else {
        shipyard::buyCannon(app);
    }
    close();
}
