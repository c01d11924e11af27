// The offer sheets (a larger ship, a cannon) and the choice between trading the
// ship in and repairing it.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ShipyardTestSupport.h"
#include "platform/core/Environment.h"
#include "shell/PictureCanvas.h"
#include "shell/Pictures.h"
#include "shipyard/BuyCannonWindow.h"
#include "shipyard/BuyShipWindow.h"
#include "shipyard/Buyorrepairwindow.h"
#include "texts/Localization.h"

namespace {

using shipyard_test::ShipyardTest;

// Expected message when the cash is not above a price; every refusal below compares against it, so
// a change to that text breaks them all.
const std::string kNoCash = "Quendal, you do not have enough cash!";
const std::string kOverburdened = "Your ship would be overburdened, Quendal!";

// ---- The larger ship ----

TEST_F(ShipyardTest, TheShipOfferTakesTheSizeAndPictureOfTheSizeClass) {
    // One row per size class: the expected fixed sheet size, the picture's rectangle, the label
    // width, the top-left corners of Buy and Cancel, and the light picture's name, where an empty
    // name means the sheet shows no picture.
    struct Case {
        int64_t wndwSize;
        QSize sheet;
        QRect picture;
        int labelWidth;
        QPoint buy;
        QPoint cancel;
        const char* lightPicture;
    };
    // Class 7 lies outside 0 to 2 and gets the class-2 layout but no picture, so an unknown class
    // still lays out and leaves the canvas empty.
    const Case cases[] = {
        {0, {395, 250}, {93, 50, 250, 155}, 355, {308, 216}, {196, 216}, "Qd640Bright"},
        {1, {580, 330}, {143, 74, 295, 200}, 540, {493, 296}, {381, 296}, "Qd1024Bright"},
        {2, {680, 430}, {146, 114, 396, 270}, 640, {593, 396}, {481, 396}, "Qd1600Bright"},
        {7, {680, 430}, {146, 114, 396, 270}, 640, {593, 396}, {481, 396}, ""},
    };
    // The query captures the local flag by reference, so the test can switch appearance after the
    // sheet is built and see the canvas follow.
    bool dark = false;
    platform::setDarkAppearanceQuery([&dark] { return dark; });
    // port() sets the condition and the cash (port(90, 5000) leaves ShipStatus 90 and Zahlen(0)
    // 5000), and it runs again each pass so every class starts from the same state.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "WndwSize " << c.wndwSize);
        dark = false;
        port(100, 9000);
        app.PriceForNewShip = 5000;
        app.WndwSize = c.wndwSize;
        // instance() builds the sheet from the current WndwSize, which is why WndwSize is set
        // before this call and the sheet is closed at the end of each pass.
        BuyShipWindow& sheet = BuyShipWindow::instance();
        EXPECT_EQ(sheet.size(), c.sheet);
        // Equal minimum and maximum sizes mean the sheet cannot be resized.
        EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
        EXPECT_EQ(sheet.Canvas1().geometry(), c.picture);
        EXPECT_EQ(sheet.StaticText1().geometry(), QRect(20, 20, c.labelWidth, 82));
        EXPECT_EQ(sheet.BuyShipButton(0).geometry(), QRect(c.buy, QSize(69, 20)));
        EXPECT_EQ(sheet.BuyShipButton(1).geometry(), QRect(c.cancel, QSize(98, 20)));
        const QString light = c.lightPicture;
        if (light.isEmpty()) {
            EXPECT_TRUE(sheet.Canvas1().picture().isNull());
        } else {
            // Comparing cache keys checks that the canvas holds the very pixmap Pictures hands
            // out, not just one that looks the same.
            EXPECT_EQ(sheet.Canvas1().picture().cacheKey(), Pictures::get(light).cacheKey());
            dark = true;  // asked at every paint
            QString darkName = light;
            // The dark name swaps only the suffix, so Qd640Bright is checked against Qd640Dark.
            darkName.replace("Bright", "Dark");
            EXPECT_EQ(sheet.Canvas1().picture().cacheKey(), Pictures::get(darkName).cacheKey());
        }
        // Closing the sheet makes the next instance() build it again for the next class.
        closeSheets();
    }
    // The lambda refers to a local flag that is destroyed when the test ends, so the query is
    // cleared before that happens.
    platform::setDarkAppearanceQuery({});
}

// At condition 100 the offer names the price with a dollar sign. At 99 it uses the damaged-ship
// wording and a bare number.
TEST_F(ShipyardTest, TheShipOfferNamesThePriceWithADollarOnlyForAShipAt100) {
    port(100, 9000);
    app.PriceForNewShip = 4711;
    EXPECT_EQ(BuyShipWindow::instance().StaticText1().text().toStdString(),
              "Quendal, you can trade in your ship for one with 50 units more capacity by paying "
              "an additional $4711.");
    EXPECT_EQ(BuyShipWindow::instance().windowTitle(), QString("Buy Ship"));
    EXPECT_EQ(BuyShipWindow::instance().BuyShipButton(0).text(), QString("Buy"));
    // The text is fixed when the sheet is built, so it is closed before the condition changes and
    // the next instance() picks up 99.
    closeSheets();
    app.ShipStatus = 99;
    EXPECT_EQ(BuyShipWindow::instance().StaticText1().text().toStdString(),
              "Do you wish to trade in your damaged ship for one with 50 more capacity by paying "
              "an additional 4711, Quendal?");
}

// Cash 5001 is one above the price 5000, so the purchase goes through and leaves 1. The hold grows
// from 60 to 110, which clears the overload that 65 units of cargo caused in the old hold.
TEST_F(ShipyardTest, BuyingTheShipPaysEnlargesRestoresAndWithdrawsTheOffer) {
    port(70, 5001);
    app.PriceForNewShip = 5000;
    app.ShipMenu = 2;
    app.Statistik0(1) = 65;  // overloaded before, room to spare after
    // The recount runs before the sheet opens, so IsOverload starts true and the purchase must
    // clear it.
    app.ShipBelegtMethode();
    BuyShipWindow& sheet = BuyShipWindow::instance();
    sheet.show();
    EXPECT_TRUE(sheet.BuyShipButton(0).isEnabled());
    // Return presses the default Buy button, which pays, sets the condition to 100, zeroes the
    // price and moves ShipMenu from 2 to 3.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(app.Zahlen(0), 1);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.ShipsHold, 110);
    EXPECT_FALSE(app.IsOverload);
    EXPECT_EQ(app.PriceForNewShip, 0);
    EXPECT_EQ(app.ShipMenu, 3);
    EXPECT_TRUE(windows.messages.empty());
    // A successful purchase closes the sheet itself.
    EXPECT_EQ(BuyShipWindow::find(), nullptr);

    // The offer is gone: a sheet opened again shows 0 and cannot buy.
    BuyShipWindow& again = BuyShipWindow::instance();
    again.show();
    // With PriceForNewShip now 0 the text reads $0., and the zero price disables Buy.
    EXPECT_NE(again.StaticText1().text().indexOf("$0."), -1);
    EXPECT_FALSE(again.BuyShipButton(0).isEnabled());
    // Return does not press a disabled default, so the sheet stays open until Escape.
    QTest::keyClick(&again, Qt::Key_Return);
    EXPECT_EQ(BuyShipWindow::find(), &again);
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(BuyShipWindow::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), 1);
}

// Cash equal to the price counts as short: the ship purchase needs strictly more cash. The refusal
// leaves every figure as it was but still closes the sheet.
TEST_F(ShipyardTest, CashEqualToTheShipsPriceIsRefused) {
    port(90, 5000);
    app.PriceForNewShip = 5000;
    app.ShipMenu = 2;
    // Sarokin is recorded so the test can show that a refusal leaves it unchanged.
    const int64_t sarokin = app.Sarokin;
    BuyShipWindow& sheet = BuyShipWindow::instance();
    sheet.show();
    QTest::mouseClick(&sheet.BuyShipButton(0), Qt::LeftButton);
    EXPECT_EQ(windows.messages, std::vector<std::string>{kNoCash});
    EXPECT_EQ(app.Zahlen(0), 5000);
    EXPECT_EQ(app.ShipStatus, 90);
    EXPECT_EQ(app.ShipsHold, 60);
    EXPECT_EQ(app.PriceForNewShip, 5000);
    EXPECT_EQ(app.ShipMenu, 2);
    EXPECT_EQ(app.Sarokin, sarokin);
    EXPECT_EQ(BuyShipWindow::find(), nullptr);
}

TEST_F(ShipyardTest, TheShipPurchaseLeavesShipMenusOtherThan2) {
    // Only ShipMenu 2 is advanced by a purchase. Menus 0, 1 and 3 stay put while the payment still
    // goes through (10000 - 3000 = 7000).
    for (int64_t menu : {0, 1, 3}) {
        port(100, 10000);
        app.PriceForNewShip = 3000;
        app.ShipMenu = menu;
        BuyShipWindow& sheet = BuyShipWindow::instance();
        sheet.show();
        QTest::mouseClick(&sheet.BuyShipButton(0), Qt::LeftButton);
        EXPECT_EQ(app.ShipMenu, menu);
        EXPECT_EQ(app.Zahlen(0), 7000);
    }
}

// ---- The cannon ----

TEST_F(ShipyardTest, TheCannonOfferHasOneLayoutForEverySizeClass) {
    // The cannon sheet ignores WndwSize, including the negative -3.
    for (int64_t size : {0, 1, 2, -3}) {
        port(100, 1000);
        app.PriceForNewCannon = 500;
        app.WndwSize = size;
        BuyCannonWindow& sheet = BuyCannonWindow::instance();
        EXPECT_EQ(sheet.size(), QSize(516, 146));
        EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
        EXPECT_EQ(sheet.StaticText1().geometry(), QRect(20, 20, 479, 61));
        EXPECT_EQ(sheet.BuyCannonButton(0).geometry(), QRect(427, 106, 69, 20));
        EXPECT_EQ(sheet.BuyCannonButton(1).geometry(), QRect(317, 106, 98, 20));
        EXPECT_EQ(sheet.Canvas1().geometry(), QRect(20, 94, 32, 32));
        EXPECT_EQ(sheet.windowTitle(), QString("Buy Cannon"));
        EXPECT_EQ(sheet.StaticText1().text(),
                  QString("Quendal, a ship's cannon is available for $500."));
        // The default and cancel buttons are the ones Return and Escape press.
        EXPECT_EQ(sheet.defaultButton(), &sheet.BuyCannonButton(0));
        EXPECT_EQ(sheet.cancelButton(), &sheet.BuyCannonButton(1));
        closeSheets();
    }
}

TEST_F(ShipyardTest, TheCannonOfferCountsTheCannonsAndWarnsBeforeTheSheetShows) {
    // One row per start: cargo aboard, cannons owned, price, whether Buy should be enabled, and
    // whether the overburden message appears when the sheet opens.
    struct Case {
        int64_t cargo, cannons, price;
        bool buy;
        bool message;
    };
    // Each cannon takes 10 of the 60 units. Five cannons with no cargo leave room for one more,
    // while six, or five plus 1 unit, or 70 units of cargo leave none. A price of 0 disables Buy
    // without a message, and a price of 1 enables it.
    for (const Case& c :
         {Case{0, 5, 500, true, false}, Case{0, 6, 500, false, true}, Case{1, 5, 500, false, true},
          Case{70, 0, 500, false, true}, Case{0, 0, 0, false, false}, Case{0, 0, 1, true, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.cargo << " aboard, " << c.cannons << " cannons, price " << c.price);
        port(100, 100000);
        // Each pass compares the exact message list, so earlier passes must not leave messages
        // behind.
        windows.messages.clear();
        app.Statistik0(0) = c.cargo;
        app.Zahlen(1) = c.cannons;
        app.PriceForNewCannon = c.price;
        BuyCannonWindow& sheet = BuyCannonWindow::instance();
        EXPECT_EQ(sheet.BuyCannonButton(0).isEnabled(), c.buy);
        EXPECT_TRUE(sheet.BuyCannonButton(1).isEnabled());
        EXPECT_EQ(windows.messages,
                  c.message ? std::vector<std::string>{kOverburdened} : std::vector<std::string>{});
        // The opening recounted the hold with the cannons.
        EXPECT_EQ(app.ShipBelegt, c.cargo + 10 * c.cannons);
        // The opening also keeps free space and used space adding up to the 60-unit hold.
        EXPECT_EQ(app.ShipFree, 60 - app.ShipBelegt);
        closeSheets();
    }
}

// Five cannons take 50 units, and the sixth fills the hold to exactly 60. The price of 999 leaves
// 1 of the 1000 cash, the toolbar cannon flag is cleared, and ShipMenu 1 is left alone.
TEST_F(ShipyardTest, BuyingACannonFillsTheLastTenUnits) {
    port(100, 1000);
    app.Zahlen(1) = 5;
    app.PriceForNewCannon = 999;
    app.ShipMenu = 1;
    app.Hauptfenster.toolbar.Cannon = true;
    BuyCannonWindow& sheet = BuyCannonWindow::instance();
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(app.Zahlen(0), 1);
    EXPECT_EQ(app.Zahlen(1), 6);
    EXPECT_EQ(app.ShipFree, 0);
    EXPECT_EQ(app.ShipBelegt, 60);
    EXPECT_EQ(app.PriceForNewCannon, 0);
    EXPECT_FALSE(app.Hauptfenster.toolbar.Cannon);
    EXPECT_EQ(app.ShipMenu, 1);
    EXPECT_TRUE(windows.messages.empty());
    EXPECT_EQ(BuyCannonWindow::find(), nullptr);
}

// As with the ship, cash equal to the price is refused. Nothing is bought, and the sheet closes.
TEST_F(ShipyardTest, CashEqualToTheCannonsPriceIsRefused) {
    port(100, 999);
    app.PriceForNewCannon = 999;
    BuyCannonWindow& sheet = BuyCannonWindow::instance();
    sheet.show();
    QTest::mouseClick(&sheet.BuyCannonButton(0), Qt::LeftButton);
    EXPECT_EQ(windows.messages, std::vector<std::string>{kNoCash});
    EXPECT_EQ(app.Zahlen(0), 999);
    EXPECT_EQ(app.Zahlen(1), 0);
    EXPECT_EQ(app.PriceForNewCannon, 999);
    EXPECT_EQ(BuyCannonWindow::find(), nullptr);
}

// Buy counts the cargo alone, in a value of its own: the recounted hold figures stay
// as the opening left them, agreeing with each other.
TEST_F(ShipyardTest, BuyRefusesCargoLoadedSinceTheOpeningAndLeavesTheHoldFiguresAlone) {
    // One cannon puts 10 units in the hold at opening, so ShipBelegt is 10 and ShipFree is 50.
    port(100, 5000);
    app.Zahlen(1) = 1;
    app.PriceForNewCannon = 300;
    BuyCannonWindow& sheet = BuyCannonWindow::instance();
    sheet.show();
    ASSERT_TRUE(sheet.BuyCannonButton(0).isEnabled());
    // This cargo arrives after the opening enabled Buy. Its 51 units leave no room for ten more in
    // a 60-unit hold, so the click must refuse even though the button was enabled.
    app.Statistik0(2) = 51;
    QTest::mouseClick(&sheet.BuyCannonButton(0), Qt::LeftButton);
    EXPECT_EQ(windows.messages, std::vector<std::string>{kOverburdened});
    EXPECT_EQ(app.Zahlen(1), 1);
    EXPECT_EQ(app.Zahlen(0), 5000);
    EXPECT_EQ(app.ShipBelegt, 10);
    EXPECT_EQ(app.ShipFree, 50);
    EXPECT_EQ(BuyCannonWindow::find(), nullptr);
}

// ---- Trade in or repair ----

TEST_F(ShipyardTest, TheChoiceSelectsBuyShipAndOffersTheRepairWhereItCanBeHad) {
    // One row per start: ship condition, current port, and whether the repair radio should be
    // enabled. Condition 100 disables repair in the ports tried, and below 100 ports 2 and 6
    // disable it. Above 100 it stays enabled, even in port 5.
    struct Case {
        int64_t condition, port;
        bool repairEnabled;
    };
    for (const Case& c :
         {Case{99, 0, true}, Case{40, 0, true}, Case{99, 2, false}, Case{40, 6, false},
          Case{100, 0, false}, Case{100, 3, false}, Case{101, 0, true}, Case{120, 5, true}}) {
        SCOPED_TRACE(::testing::Message() << c.condition << "% in port " << c.port);
        port(c.condition, 1000);
        // The port is set after port() and before instance(), because the sheet reads it when it
        // is built.
        app.AktuellerOrt = c.port;
        Buyorrepairwindow& sheet = Buyorrepairwindow::instance();
        EXPECT_TRUE(sheet.ChooseRadio(0).isEnabled());
        EXPECT_TRUE(sheet.ChooseRadio(0).isChecked());
        EXPECT_EQ(sheet.ChooseRadio(1).isEnabled(), c.repairEnabled);
        EXPECT_FALSE(sheet.ChooseRadio(1).isChecked());
        closeSheets();
    }
}

// The choice sheet has the same fixed layout and texts in every size class.
TEST_F(ShipyardTest, TheChoiceSheetHasOneLayoutForEverySizeClass) {
    for (int64_t size : {0, 1, 2}) {
        port(90, 1000);
        app.WndwSize = size;
        Buyorrepairwindow& sheet = Buyorrepairwindow::instance();
        EXPECT_EQ(sheet.size(), QSize(550, 210));
        EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
        EXPECT_EQ(sheet.StaticText1().geometry(), QRect(20, 20, 510, 20));
        EXPECT_EQ(sheet.StaticText2().geometry(), QRect(20, 52, 510, 20));
        EXPECT_EQ(sheet.ChooseRadio(0).geometry(), QRect(20, 84, 510, 20));
        EXPECT_EQ(sheet.ChooseRadio(1).geometry(), QRect(20, 116, 510, 20));
        EXPECT_EQ(sheet.Canvas1().geometry(), QRect(20, 158, 32, 32));
        EXPECT_EQ(sheet.Choosebutton(1).geometry(), QRect(340, 170, 98, 20));
        EXPECT_EQ(sheet.Choosebutton(0).geometry(), QRect(450, 170, 80, 20));
        EXPECT_EQ(sheet.windowTitle(), QString("Quendal, please choose an option:"));
        EXPECT_EQ(sheet.StaticText1().text(), QString("Quendal, please choose an option:"));
        EXPECT_TRUE(sheet.StaticText1().font().bold());
        EXPECT_EQ(sheet.StaticText2().text(),
                  QString("(You'll be asked to confirm your choice in the next step)"));
        EXPECT_EQ(sheet.ChooseRadio(0).text(), QString("Buy Ship"));
        EXPECT_EQ(sheet.ChooseRadio(1).text(), QString("Repair Ship"));
        EXPECT_EQ(sheet.Choosebutton(0).text(), QString("OK"));
        EXPECT_EQ(sheet.Choosebutton(1).text(), QString("Cancel"));
        EXPECT_EQ(sheet.defaultButton(), &sheet.Choosebutton(0));
        EXPECT_EQ(sheet.cancelButton(), &sheet.Choosebutton(1));
        // The title bar offers neither a close nor a minimize button.
        EXPECT_FALSE(sheet.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(sheet.windowFlags() & Qt::WindowMinimizeButtonHint);
        closeSheets();
    }
}

TEST_F(ShipyardTest, TheChoiceIsAnsweredByOKAndWithdrawnByCancel) {
    // chooseRepair picks the second radio, and ok chooses Return over Escape. The answer is the
    // ChoosedOption expected afterwards: 1 for Buy Ship, 2 for Repair Ship, 0 for Cancel.
    struct Case {
        bool chooseRepair;
        bool ok;
        int64_t answer;
    };
    for (const Case& c :
         {Case{false, true, 1}, Case{true, true, 2}, Case{true, false, 0}, Case{false, false, 0}}) {
        port(90, 1000);
        // Starting from 9, a value the sheet never writes, makes any write visible.
        app.ChoosedOption = 9;
        Buyorrepairwindow& sheet = Buyorrepairwindow::instance();
        sheet.show();
        EXPECT_TRUE(sheet.ChooseRadio(0).isChecked());  // every sheet starts with Buy Ship
        if (c.chooseRepair)
            QTest::mouseClick(&sheet.ChooseRadio(1), Qt::LeftButton, {}, QPoint(8, 10));
        EXPECT_EQ(app.ChoosedOption, 9);  // a click only moves the selection
        QTest::keyClick(&sheet, c.ok ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_EQ(app.ChoosedOption, c.answer);
        EXPECT_EQ(Buyorrepairwindow::find(), nullptr);
        // The choice alone changes neither condition nor cash.
        EXPECT_EQ(app.ShipStatus, 90);
        EXPECT_EQ(app.Zahlen(0), 1000);
    }
}

}  // namespace
