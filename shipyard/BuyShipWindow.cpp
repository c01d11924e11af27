/*
 * Builds the modal sheet that offers the larger ship. The constructor frames the sheet and builds
 * the label, the Buy and Cancel buttons and the picture. It then hooks up the scale handlers and
 * calls Event_Open. Event_Open fills in the offer text from App.ShipStatus and
 * App.PriceForNewShip, sizes the sheet by App.WndwSize, and enables Buy only for a price of at
 * least 1. The open sheet lives in one function-local WindowSlot that instance() and find() share.
 * Each button press closes the sheet; Buy first books the purchase or shows the not-enough-cash
 * message.
 */
#include "shipyard/BuyShipWindow.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "engine/App.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shipyard/Offers.h"
#include "shipyard/SheetParts.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Languages.h"
#include "texts/Schiffstexte.h"

namespace {

// Function-local static, so the slot is built on first use and both instance() and find() reach
// the same one.
platform::WindowSlot<BuyShipWindow>& slot() {
    static platform::WindowSlot<BuyShipWindow> sheets;
    return sheets;
}

// Indexes into buttons_; BuyShipButton_Action tells the buttons apart by these.
constexpr int64_t kBuy = 0;
constexpr int64_t kCancel = 1;

// Built at the largest class; the label and the buttons follow the edges they are
// held to, the picture is placed per class.
const QSize kDesign{680, 430};
// The label and the buttons are given at the 680x430 design size. The Buy button, held right and
// bottom, has an 18-pixel gap to the right edge (680-593-69) and a 14-pixel gap to the bottom edge
// (430-396-20); keeping those gaps at class 0 (395x250) puts it at 308,216.
const QRect kText{20, 20, 640, 82};
const QRect kBuyButton{593, 396, 69, 20};
const QRect kCancelButton{481, 396, 98, 20};

// One window-size class: the sheet's fixed size and the picture's rectangle in it.
struct SizeClass {
    QSize sheet;
    QRect picture;
};
// Indexed by App.WndwSize 0, 1 and 2. Entry 2 matches kDesign, so at the largest class the anchors
// move nothing and only the picture is placed.
const std::array<SizeClass, 3> kSizeClasses{{
    {{395, 250}, {93, 50, 250, 155}},
    {{580, 330}, {143, 74, 295, 200}},
    {{680, 430}, {146, 114, 396, 270}},
}};

// The product picture of the class in the appearance of this moment; none for a
// class other than 0, 1 and 2.
QPixmap offerPicture() {
    const QString name = Pictures::productPictureName(App::instance().WndwSize);
    return name.isEmpty() ? QPixmap() : Pictures::get(name);
}

}  // namespace

// anchors_ records rectangles relative to kDesign and must exist before CreateControls adds to it.
// The handlers are hooked up after CreateControls because picture_ is null until then. Event_Open
// runs last because it fills the controls just built.
BuyShipWindow::BuyShipWindow() : Sheet(kDesign), anchors_(kDesign) {
    shipyard::frameSheet(this, "BuyShipWindow", CommandswindowBefehle::Befehl6());
    CreateControls();
    platform::onScaleChange(this, [this] { Event_ScaleFactorChanged(); });
    platform::onScaleChange(picture_, [this] { Canvas1_ScaleFactorChanged(); });
    Event_Open();
}

BuyShipWindow& BuyShipWindow::instance() {
    return slot().get();
}

BuyShipWindow* BuyShipWindow::find() {
    return slot().find();
}

void BuyShipWindow::Event_ScaleFactorChanged() {
    update();
}

void BuyShipWindow::Canvas1_ScaleFactorChanged() {
    picture_->update();
}

void BuyShipWindow::CreateControls() {
    using namespace trade;
    text_ = shipyard::makeLabel(this, QStringLiteral("StaticText1"), kText,
                                Schiffstexte::BuyShipQuestion(), false, true);
    // Held to the left, top and right edges, so the label's width follows the sheet's width.
    anchors_.add(text_, kText, Left | Top | Right);

    // Each click reaches BuyShipButton_Action with the pressed element's index, 0 for Buy and 1
    // for Cancel.
    buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { BuyShipButton_Action(i); });
    QPushButton& buy =
        shipyard::addButton(buttons_, kBuy, this, kBuyButton, CommandswindowBefehle::Befehl1());
    setDefaultButton(&buy);
    anchors_.add(&buy, kBuyButton, Right | Bottom);
    QPushButton& cancel =
        shipyard::addButton(buttons_, kCancel, this, kCancelButton, Languages::Cancelbutton());
    setCancelButton(&cancel);
    anchors_.add(&cancel, kCancelButton, Right | Bottom);

    // Created at the largest class's rectangle; Event_Open's SetWndwSize moves it to the current
    // class.
    picture_ = platform::make<shell::PictureCanvas>(this, QStringLiteral("Canvas1"),
                                                    kSizeClasses[2].picture);
    // The picture gets the function rather than one pixmap, so the name is worked out from
    // WndwSize each time the function is called.
    picture_->setSource(offerPicture);
    // Above the picture: a long translation reaching into the picture's corner stays
    // readable.
    text_->raise();
}

void BuyShipWindow::Event_Open() {
    const App& app = App::instance();
    // The text is BuyShipQuestion only at exactly 100 % condition, otherwise the damaged-ship
    // text; either way it carries the price.
    shipyard::showText(text_, shipyard::newShipOfferText(app.ShipStatus, app.PriceForNewShip));
    // Sized before the picture is redrawn, so the redraw uses the class's rectangle.
    SetWndwSize();
    picture_->update();
    // A price of 0 keeps Buy disabled; buyNewShip leaves the price at 0 after a purchase.
    buttons_(kBuy).setEnabled(app.PriceForNewShip >= 1);
}

void BuyShipWindow::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    // A WndwSize outside 0..2 leaves the sheet at its current size, which is the design size for a
    // new sheet.
    if (size < 0 || size > 2) return;
    const SizeClass& layout = kSizeClasses[static_cast<std::size_t>(size)];
    setFixedSize(layout.sheet);
    // The label and buttons are moved for the new size before the picture is placed, which is not
    // anchored.
    anchors_.apply(layout.sheet);
    platform::place(picture_, layout.picture);
}

void BuyShipWindow::BuyShipButton_Action(int64_t index) {
    // Every index but kBuy counts as Cancel.
    if (index != kBuy) {
        close();
        return;
    }
    App& app = App::instance();
    // canPay wants the cash strictly above the price: with cash 500 and price 500, only the
    // message is shown.
    if (shipyard::canPay(app.Zahlen(0), app.PriceForNewShip)) {
        shipyard::buyNewShip(app);
    } else {
        app.shell().showMessage(GeldTexte::GenugGeldText());
    }
    // Closes after a purchase and after the message alike.
    close();
}
