/*
 * Drives the three-page transfer wizard (direction, good, amount) through its widgets the way a
 * player would, then checks the controls and the app's stock counters. Each test opens the wizard
 * with openWizard, passing a stock, a preselected good and a flag. It then presses Next, Back, OK
 * or Cancel, drags the slider or clicks the arrows, and reads the pages, limits and amounts back.
 * The expected numbers cover the design layout, the width growth per window size, the limit taken
 * from stock and free room, and the slider's page step. Loops that open the wizard several times
 * call closeSheets between openings.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <ostream>

#include "CargoFixture.h"
#include "platform/widgets/PageStep.h"

namespace {

using namespace cargo_test;
using W = TransferCargoWindow;

// Indices into TransferButtons, matching the button texts checked in the first test.
constexpr int64_t kCancel = 0;
constexpr int64_t kOK = 1;
constexpr int64_t kNext = 2;
constexpr int64_t kBack = 3;

class TransferWizard : public CargoTest {};

// The wizard is checked through instance() before any openWizard. The 0..100 slider, the "Opium"
// title and the "0" columns are the design values that EveryShowingStartsFromTheDesign expects
// again after a cancel.
TEST_F(TransferWizard, ABuiltWizardShowsItsDesignBeforeOpening) {
    W& w = W::instance();
    EXPECT_EQ(w.windowTitle(), "Transfer Cargo");
    EXPECT_EQ(w.size(), QSize(450, 250));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(page(w), 0);
    for (int64_t i : {0, 1}) EXPECT_FALSE(w.TransferRadio(i).isChecked());
    for (int64_t i : {0, 1, 2, 3}) EXPECT_FALSE(w.MerchandiseRadio(i).isChecked());
    EXPECT_EQ(w.TransferRadio(0).text(), "From warehouse to ship");
    EXPECT_EQ(w.TransferRadio(1).text(), "From ship to warehouse");
    EXPECT_EQ(w.MerchandiseRadio(3).text(), "General Cargo");
    EXPECT_EQ(w.TransferButtons(kOK).text(), "OK");
    EXPECT_EQ(w.TransferButtons(kCancel).text(), "Cancel");
    EXPECT_EQ(w.TransferButtons(kNext).text(), QString::fromUtf8("Next\u2026"));
    EXPECT_EQ(w.TransferButtons(kBack).text(), "<-");
    EXPECT_EQ(w.StaticText1().text(), "Quendal, do ya want to transfer cargo?");
    EXPECT_TRUE(w.StaticText1().font().bold());
    EXPECT_EQ(w.TransferGruppe().title(), "Opium");
    const platform::AmountSlider& slider = w.TransferSlider();
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 100);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(slider.lineStep(), 1);
    EXPECT_EQ(slider.pageStep(), 20);
    EXPECT_EQ(text(w.LinkeSpalte()), "0");
    EXPECT_EQ(text(w.TransferText()), "Text:");
    EXPECT_EQ(text(w.RechteSpalte()), "0");
    EXPECT_EQ(w.UpDownArrows1().focusPolicy(), Qt::NoFocus);
    // Controls stand in window coordinates, also inside the panel and the group box.
    EXPECT_EQ(inWindow(w.PagePanel1()), QRect(20, 52, 410, 140));
    EXPECT_EQ(inWindow(w.TransferRadio(1)), QRect(40, 104, 376, 20));
    EXPECT_EQ(inWindow(w.MerchandiseRadio(2)), QRect(247, 72, 130, 20));
    EXPECT_EQ(inWindow(w.TransferGruppe()), QRect(27, 68, 396, 96));
    EXPECT_EQ(inWindow(w.TransferSlider()), QRect(72, 104, 336, 23));
    EXPECT_EQ(inWindow(w.RechteSpalte()), QRect(337, 140, 71, 20));
    EXPECT_EQ(inWindow(w.UpDownArrows1()), QRect(47, 104, 13, 23));
    EXPECT_EQ(inWindow(w.TransferButtons(kBack)), QRect(13, 210, 98, 20));
}

// Window sizes 0, 1 and 2 give widths 450, 600 and 750, steps of 150. The out-of-range sizes 7 and
// -1 fall back to 450.
TEST_F(TransferWizard, TheWidthFollowsTheWindowSizeAndTheAnchorsFollowTheWidth) {
    struct Case {
        int64_t wndwSize;
        int width;
    };
    for (const Case c : {Case{0, 450}, Case{1, 600}, Case{2, 750}, Case{7, 450}, Case{-1, 450}}) {
        app.WndwSize = c.wndwSize;
        W& w = openWizard({.aboard = {5, 0, 0, 0}}, 0, true);
        EXPECT_EQ(w.size(), QSize(c.width, 250)) << c.wndwSize;
        // growth is how far each right-anchored control moves or widens. For size 1, 600 - 450 =
        // 150, so OK moves from 361 to 511 and the panel widens from 410 to 560.
        const int growth = c.width - 450;
        EXPECT_EQ(inWindow(w.TransferButtons(kOK)).x(), 361 + growth);
        EXPECT_EQ(inWindow(w.TransferButtons(kCancel)).x(), 251 + growth);
        EXPECT_EQ(w.PagePanel1().width(), 410 + growth);
        EXPECT_EQ(w.TransferRadio(0).width(), 376 + growth);
        EXPECT_EQ(w.TransferGruppe().width(), 396 + growth);
        EXPECT_EQ(w.TransferSlider().width(), 336 + growth);
        EXPECT_EQ(w.TransferText().width(), 171 + growth);
        EXPECT_EQ(inWindow(w.RechteSpalte()).x(), 337 + growth);
        EXPECT_EQ(w.StaticText1().width(), 405 + growth);
        // Without anchors on the right: they keep their places.
        EXPECT_EQ(inWindow(w.MerchandiseRadio(0)), QRect(40, 72, 130, 20));
        EXPECT_EQ(inWindow(w.MerchandiseRadio(3)), QRect(247, 112, 130, 20));
        EXPECT_EQ(inWindow(w.TransferButtons(kBack)).x(), 13);
        EXPECT_EQ(inWindow(w.TransferButtons(kNext)).x(), 133);
        EXPECT_EQ(inWindow(w.UpDownArrows1()).x(), 47);
        // Closes this case's wizard before the next case opens it again.
        closeSheets();
    }
}

// With only Silk aboard, the ship-ward direction is disabled and the warehouse direction is
// checked. The warehouse's free room of 9000 is shown in both frei and RestFrei.
TEST_F(TransferWizard, AGoodOnlyAboardOpensTowardsTheWarehouseAndSkipsTheGoodsPage) {
    W& w = openWizard({.aboard = {0, 20, 0, 0}, .warehouseFree = 9000}, 1, true);
    EXPECT_FALSE(w.TransferRadio(0).isEnabled());
    EXPECT_TRUE(w.TransferRadio(1).isEnabled());
    EXPECT_TRUE(w.TransferRadio(1).isChecked());
    EXPECT_EQ(app.TransferDirection, 1);
    EXPECT_TRUE(w.MerchandiseRadio(1).isChecked());
    EXPECT_EQ(w.frei, 9000);
    EXPECT_EQ(w.RestFrei, 9000);
    EXPECT_EQ(w.Nochfrei, 1000);
    // With the flag set, Next goes from page 0 straight to page 2. The slider maximum of 20 is the
    // smaller of the 20 aboard and the 9000 free.
    press(w, kNext);
    EXPECT_EQ(page(w), 2);
    EXPECT_EQ(w.TransferGruppe().title(), "Silk");
    EXPECT_EQ(w.TransferSlider().maximum(), 20);
    EXPECT_EQ(text(w.RechteSpalte()), "20");
    EXPECT_EQ(text(w.TransferText()), "You decide to transfer 0");
    EXPECT_EQ(text(w.LinkeSpalte()), "0");
    // Only the controls of the page shown are visible; the question and buttons always.
    EXPECT_FALSE(w.TransferRadio(1).isVisible());
    EXPECT_FALSE(w.MerchandiseRadio(1).isVisible());
    EXPECT_TRUE(w.TransferSlider().isVisible());
    EXPECT_TRUE(w.StaticText1().isVisible());
    EXPECT_TRUE(w.TransferButtons(kBack).isVisible());
}

// Only good 3 is stored, so the wizard opens towards the ship. The limit is min(50 stored, 30
// free) = 30, and a limit of 30 gives a page step of 10.
TEST_F(TransferWizard, AGoodOnlyStoredOpensTowardsTheShipWithinTheFreeHold) {
    W& w = openWizard({.stored = {0, 0, 0, 50}, .shipFree = 30}, 3, true);
    EXPECT_TRUE(w.TransferRadio(0).isChecked());
    EXPECT_TRUE(w.TransferRadio(0).isEnabled());
    EXPECT_FALSE(w.TransferRadio(1).isEnabled());
    EXPECT_EQ(app.TransferDirection, 0);
    EXPECT_EQ(w.Transfervalue, 30);
    EXPECT_EQ(w.TransferSlider().maximum(), 30);
    EXPECT_EQ(w.TransferSlider().pageStep(), 10);
}

// Stock in both places enables both directions and opens towards the ship, whose limit is the 9
// stored. Switching to the warehouse direction makes the limit the 7 aboard.
TEST_F(TransferWizard, AGoodHeldInBothPlacesOpensTowardsTheShipWithBothDirections) {
    W& w = openWizard({.aboard = {7, 0, 0, 0}, .stored = {9, 0, 0, 0}}, 0, true);
    EXPECT_TRUE(w.TransferRadio(0).isChecked());
    EXPECT_TRUE(w.TransferRadio(0).isEnabled());
    EXPECT_TRUE(w.TransferRadio(1).isEnabled());
    EXPECT_EQ(w.TransferSlider().maximum(), 9);
    w.TransferRadio(1).click();
    EXPECT_EQ(app.TransferDirection, 1);
    EXPECT_EQ(w.TransferSlider().maximum(), 7);
}

// A ship with no free room gives a limit of 0, so the slider and arrows are disabled. OK then sets
// ToTransfer to 0 without calling the engine, the warehouse keeps all 40, and the wizard closes.
TEST_F(TransferWizard, NoRoomLeavesOnlyZeroAndOkMovesNothing) {
    W& w = openWizard({.stored = {40, 0, 0, 0}, .shipFree = 0}, 0, true);
    press(w, kNext);
    EXPECT_EQ(w.TransferSlider().maximum(), 0);
    EXPECT_EQ(text(w.RechteSpalte()), "0");
    EXPECT_FALSE(w.TransferSlider().isEnabled());
    EXPECT_FALSE(w.UpDownArrows1().isEnabled());
    app.ToTransfer = 77;
    const int64_t before = refreshes();
    press(w, kOK);
    EXPECT_EQ(app.ToTransfer, 0);
    EXPECT_EQ(refreshes(), before);  // the engine was not called
    EXPECT_EQ(app.Statistik1(0), 40);
    EXPECT_EQ(W::find(), nullptr);
}

// An overloaded ship or a warehouse above 10000: the computed limit is below 0.
TEST_F(TransferWizard, ALimitBelowZeroHoldsTheSliderAtZeroAndMovesNothing) {
    struct Case {
        Stock stock;
        int64_t direction;
        int64_t limit;
    };
    const Case cases[] = {
        {{.stored = {40, 0, 0, 0}, .shipFree = -15}, 0, -15},
        {{.aboard = {40, 0, 0, 0}, .warehouseFree = -200}, 1, -200},
    };
    // Unlike a zero limit, a negative limit leaves the slider and arrows enabled, with a 0..0
    // range. RechteSpalte shows the raw negative number, and the page step is 2000.
    for (const Case& c : cases) {
        W& w = openWizard(c.stock, 0, true);
        ASSERT_EQ(app.TransferDirection, c.direction);
        press(w, kNext);
        EXPECT_EQ(w.limit(), c.limit);
        EXPECT_EQ(w.TransferSlider().minimum(), 0);
        EXPECT_EQ(w.TransferSlider().maximum(), 0);
        EXPECT_EQ(w.TransferSlider().value(), 0);
        EXPECT_EQ(text(w.RechteSpalte()), QString::number(c.limit));
        EXPECT_TRUE(w.TransferSlider().isEnabled());
        EXPECT_TRUE(w.UpDownArrows1().isEnabled());
        EXPECT_EQ(w.TransferSlider().pageStep(), 2000);
        // Neither the up arrow nor a drag to 5 can raise the amount above the 0..0 range.
        pressUp(w.UpDownArrows1());
        drag(w.TransferSlider(), 5);
        EXPECT_EQ(w.TransferSlider().value(), 0);
        EXPECT_EQ(w.GesamtVerschieben, 0);
        press(w, kOK);
        EXPECT_EQ(app.ToTransfer, 0);
        EXPECT_EQ(app.Statistik0(0) + app.Statistik1(0), 40);
        closeSheets();
    }
}

// 12 of good 2 are stored and the ship has 500 free, so the limit is 12. A drag to 10 takes 10 off
// both free counters: 10000 - 10 and 500 - 10.
TEST_F(TransferWizard, TheAmountFollowsTheSliderAndTheArrowsWithinTheLimit) {
    W& w = openWizard({.stored = {0, 0, 12, 0}, .shipFree = 500}, 2, true);
    press(w, kNext);
    drag(w.TransferSlider(), 10);
    EXPECT_EQ(text(w.TransferText()), "You decide to transfer 10");
    EXPECT_EQ(w.GesamtVerschieben, 10);
    EXPECT_EQ(w.RestFrei, 10000 - 10);
    EXPECT_EQ(w.Nochfrei, 500 - 10);
    // The up presses go 10 -> 11 -> 12 -> 12. Nochfrei ends at 500 - 12 = 488.
    pressUp(w.UpDownArrows1());
    pressUp(w.UpDownArrows1());
    pressUp(w.UpDownArrows1());  // stops at the limit
    EXPECT_EQ(w.TransferSlider().value(), 12);
    EXPECT_EQ(text(w.TransferText()), "You decide to transfer 12");
    EXPECT_EQ(w.Nochfrei, 488);
    // From 1, the down presses go 1 -> 0 -> 0.
    drag(w.TransferSlider(), 1);
    pressDown(w.UpDownArrows1());
    pressDown(w.UpDownArrows1());  // stops at 0
    EXPECT_EQ(w.TransferSlider().value(), 0);
    EXPECT_EQ(w.GesamtVerschieben, 0);
    EXPECT_EQ(text(w.TransferText()), "You decide to transfer 0");
}

// The warehouse has 4 free, so four up presses fill it and RestFrei reaches 0. A down press frees
// one unit again: the value is 3 and RestFrei is 1.
TEST_F(TransferWizard, IntoTheWarehouseTheUpperArrowStopsOnceTheRoomIsTaken) {
    W& w = openWizard({.aboard = {30, 0, 0, 0}, .warehouseFree = 4}, 0, true);
    press(w, kNext);
    EXPECT_EQ(w.TransferSlider().maximum(), 4);
    for (int i = 0; i < 4; ++i) pressUp(w.UpDownArrows1());
    EXPECT_EQ(w.TransferSlider().value(), 4);
    EXPECT_EQ(w.RestFrei, 0);
    // With no room left the press does nothing at all, not even the refresh.
    w.TransferText().setText("untouched");
    pressUp(w.UpDownArrows1());
    EXPECT_EQ(text(w.TransferText()), "untouched");
    EXPECT_EQ(w.TransferSlider().value(), 4);
    pressDown(w.UpDownArrows1());
    EXPECT_EQ(w.TransferSlider().value(), 3);
    EXPECT_EQ(w.RestFrei, 1);
}

// With the flag false, Next leads to the goods page. Aboard are Opium 5 and good 2 8; stored are
// Silk 3 and good 2 2. Only goods the source holds are enabled.
TEST_F(TransferWizard, TheCommandRouteOffersTheGoodsTheSourceHolds) {
    W& w = openWizard({.aboard = {5, 0, 8, 0}, .stored = {0, 3, 2, 0}}, 2, false);
    EXPECT_EQ(app.TransferDirection, 0);
    press(w, kNext);
    EXPECT_EQ(page(w), 1);
    EXPECT_TRUE(w.MerchandiseRadio(2).isChecked());
    // Towards the ship the warehouse's goods: Silk and Arms.
    const auto enabled = [&w] {
        std::array<bool, 4> e{};
        for (int64_t i = 0; i < 4; ++i)
            e[static_cast<std::size_t>(i)] = w.MerchandiseRadio(i).isEnabled();
        return e;
    };
    // Towards the ship, the source is the warehouse, so goods 1 and 2 are enabled.
    EXPECT_EQ(enabled(), (std::array<bool, 4>{false, true, true, false}));
    press(w, kBack);
    EXPECT_EQ(page(w), 0);
    w.TransferRadio(1).click();
    // Towards the warehouse, the source is the ship, so goods 0 and 2 are enabled.
    EXPECT_EQ(enabled(), (std::array<bool, 4>{true, false, true, false}));
    press(w, kNext);
    w.MerchandiseRadio(0).click();
    EXPECT_EQ(app.ToDealWith, 0);
    press(w, kNext);
    EXPECT_EQ(page(w), 2);
    EXPECT_EQ(w.TransferGruppe().title(), "Opium");
    // Opium going to the warehouse is limited by the 5 aboard.
    EXPECT_EQ(w.TransferSlider().maximum(), 5);
    EXPECT_EQ(w.TransferSlider().value(), 0);
    drag(w.TransferSlider(), 4);
    // Going back and forth without choosing keeps the amount.
    press(w, kBack);
    EXPECT_EQ(page(w), 1);
    press(w, kNext);
    EXPECT_EQ(w.TransferSlider().value(), 4);
    // A new direction starts the amount afresh, with its own limit.
    press(w, kBack);
    press(w, kBack);
    w.TransferRadio(0).click();
    EXPECT_EQ(w.TransferSlider().value(), 0);
    EXPECT_EQ(w.GesamtVerschieben, 0);
    EXPECT_EQ(w.TransferSlider().maximum(), 0);  // no Opium stored
    EXPECT_FALSE(w.TransferSlider().isEnabled());
}

// Every way the player picks an option: the mouse on its circle, the keyboard's
// Space, click().
using Pick = void (*)(QRadioButton&);
// A named way of picking an option. PrintTo prints the name, so each parameterised run is labelled
// mouse, space or click.
struct PickWay {
    const char* name;
    Pick pick;
};
inline void PrintTo(const PickWay& way, std::ostream* os) {
    *os << way.name;
}

// Each PickingAgain test runs once for each PickWay in the instantiation below.
class PickingAgain : public TransferWizard, public ::testing::WithParamInterface<PickWay> {
  protected:
    void pick(QRadioButton& option) const { GetParam().pick(option); }
};

// Silk is held in both places, so the wizard opens towards the ship. Picking that same direction
// again keeps the dragged 5, and picking the other direction resets the amount to 0.
TEST_P(PickingAgain, TheChosenDirectionKeepsTheAmount) {
    W& w = openWizard({.aboard = {0, 9, 0, 0}, .stored = {0, 7, 0, 0}}, 1, true);
    press(w, kNext);
    drag(w.TransferSlider(), 5);
    press(w, kBack);
    pick(w.TransferRadio(0));
    EXPECT_TRUE(w.TransferRadio(0).isChecked());
    press(w, kNext);
    EXPECT_EQ(page(w), 2);
    EXPECT_EQ(w.TransferSlider().value(), 5);
    EXPECT_EQ(w.GesamtVerschieben, 5);
    EXPECT_EQ(text(w.TransferText()), "You decide to transfer 5");
    // The other option is a new choice: the amount starts again.
    press(w, kBack);
    pick(w.TransferRadio(1));
    EXPECT_EQ(app.TransferDirection, 1);
    EXPECT_EQ(w.TransferSlider().value(), 0);
}

// Opium 4 and Silk 8 are stored, and Silk is preselected. Two Next presses reach the amount page.
// Re-picking Silk keeps the 6, while picking Opium resets the amount to 0, with Opium's limit of
// 4.
TEST_P(PickingAgain, TheChosenGoodKeepsTheAmount) {
    W& w = openWizard({.stored = {4, 8, 0, 0}}, 1, false);
    press(w, kNext);
    press(w, kNext);
    drag(w.TransferSlider(), 6);
    press(w, kBack);
    pick(w.MerchandiseRadio(1));
    press(w, kNext);
    EXPECT_EQ(w.TransferSlider().value(), 6);
    EXPECT_EQ(w.TransferGruppe().title(), "Silk");
    press(w, kBack);
    pick(w.MerchandiseRadio(0));
    EXPECT_EQ(app.ToDealWith, 0);
    EXPECT_EQ(w.TransferSlider().value(), 0);
    EXPECT_EQ(w.TransferSlider().maximum(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PickingAgain,
    ::testing::Values(PickWay{"mouse",
                              [](QRadioButton& r) {
                                  QTest::mouseClick(&r, Qt::LeftButton, {},
                                                    QPoint(6, r.height() / 2));
                              }},
                      PickWay{"space", [](QRadioButton& r) { QTest::keyClick(&r, Qt::Key_Space); }},
                      PickWay{"click", [](QRadioButton& r) { r.click(); }}));

// With one good, Back from the amount page skips the goods page, as previousPage(kAmountPage,
// true) does in the rules tests.
TEST_F(TransferWizard, TheToolbarRouteGoesBackToTheDirectionPage) {
    W& w = openWizard({.aboard = {5, 0, 0, 0}}, 0, true);
    press(w, kNext);
    press(w, kBack);
    EXPECT_EQ(page(w), 0);
}

// With 9 of good 3 aboard, Return acts as Next on pages 0 and 1 and as OK on page 2. The OK moves
// 6, leaving 9 - 6 = 3 aboard and 6 stored.
TEST_F(TransferWizard, EachPageEnablesItsButtonsAndReturnGoesOn) {
    W& w = openWizard({.aboard = {0, 0, 0, 9}}, 3, false);
    const auto enabled = [&w](int64_t b) { return w.TransferButtons(b).isEnabled(); };
    EXPECT_TRUE(enabled(kCancel));
    EXPECT_FALSE(enabled(kOK));
    EXPECT_TRUE(enabled(kNext));
    EXPECT_FALSE(enabled(kBack));
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(page(w), 1);
    EXPECT_FALSE(enabled(kOK));
    EXPECT_TRUE(enabled(kBack));
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(page(w), 2);
    EXPECT_TRUE(enabled(kOK));
    EXPECT_FALSE(enabled(kNext));
    EXPECT_TRUE(enabled(kCancel));
    drag(w.TransferSlider(), 6);
    QTest::keyClick(&w, Qt::Key_Return);  // OK on the last page
    EXPECT_EQ(W::find(), nullptr);
    EXPECT_EQ(app.ToTransfer, 6);
    EXPECT_EQ(app.Statistik0(3), 3);
    EXPECT_EQ(app.Statistik1(3), 6);
}

// The keyboard goes with the page to its first control, the slider on the amount page,
// never staying on "Next…" once that is disabled.
TEST_F(TransferWizard, EachPageTakesTheKeyboardOnItsFirstControl) {
    W& w = openWizard({.aboard = {0, 0, 0, 9}}, 3, false);
    w.activateWindow();
    // The focus checks below need the window to be active, so qWaitFor polls until it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
    w.TransferButtons(kNext).setFocus();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), &w.MerchandiseRadio(3));  // the only good held
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.TransferSlider().hasFocus());
    // End moves the slider to its maximum, the 9 aboard.
    QTest::keyClick(w.focusWidget(), Qt::Key_End);
    EXPECT_EQ(w.TransferSlider().value(), 9);
    press(w, kBack);
    EXPECT_EQ(w.focusWidget(), &w.MerchandiseRadio(3));
}

// Escape closes the wizard without a transfer: ToTransfer stays 99 and the 6 Silk stay aboard. The
// direction and good chosen during the run remain in the app.
TEST_F(TransferWizard, CancelMovesNothingButKeepsTheChoices) {
    W& w = openWizard({.aboard = {5, 6, 0, 0}, .stored = {1, 0, 0, 0}}, 0, false);
    w.TransferRadio(1).click();
    press(w, kNext);
    w.MerchandiseRadio(1).click();
    press(w, kNext);
    drag(w.TransferSlider(), 4);
    app.ToTransfer = 99;
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(W::find(), nullptr);
    EXPECT_EQ(app.ToTransfer, 99);
    EXPECT_EQ(app.TransferDirection, 1);
    EXPECT_EQ(app.ToDealWith, 1);
    EXPECT_EQ(app.Statistik0(1), 6);
}

// 25 of the 40 Silk aboard go to the warehouse through exactly one engine refresh, leaving 40 - 25
// = 15 aboard and 10 + 25 = 35 stored.
TEST_F(TransferWizard, OkMovesTheAmountThroughTheEngineOnce) {
    W& w = openWizard({.aboard = {0, 40, 0, 0}, .stored = {0, 10, 0, 0}}, 1, true);
    w.TransferRadio(1).click();
    press(w, kNext);
    drag(w.TransferSlider(), 25);
    const int64_t before = refreshes();
    press(w, kOK);
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(app.ToTransfer, 25);
    EXPECT_EQ(app.TransferDirection, 1);
    EXPECT_EQ(app.ToDealWith, 1);
    EXPECT_EQ(app.Statistik0(1), 15);
    EXPECT_EQ(app.Statistik1(1), 35);
    EXPECT_EQ(W::find(), nullptr);
}

TEST_F(TransferWizard, ThePageStepFollowsTheLimit) {
    for (int64_t limit : {10, 11, 60, 100, 600, 1000, 6000, 10000}) {
        // The ship has 20000 free, so the limit equals the stored amount, and the slider's page
        // step must match pageStepFor of that limit.
        W& w = openWizard({.stored = {limit, 0, 0, 0}, .shipFree = 20000}, 0, true);
        EXPECT_EQ(w.TransferSlider().pageStep(), platform::pageStepFor(limit)) << limit;
        EXPECT_EQ(w.TransferSlider().lineStep(), 1);
        closeSheets();
    }
}

// A cancelled wizard with a dragged amount leaves nothing behind. The next instance shows page 0,
// the 0..100 slider and the design title again.
TEST_F(TransferWizard, EveryShowingStartsFromTheDesign) {
    W& first = openWizard({.aboard = {0, 0, 9, 0}}, 2, true);
    press(first, kNext);
    drag(first.TransferSlider(), 5);
    press(first, kCancel);
    closeSheets();
    W& second = W::instance();
    EXPECT_EQ(page(second), 0);
    EXPECT_EQ(second.TransferSlider().value(), 0);
    EXPECT_EQ(second.TransferSlider().maximum(), 100);
    EXPECT_EQ(text(second.RechteSpalte()), "0");
    EXPECT_EQ(second.TransferGruppe().title(), "Opium");
}

}  // namespace
