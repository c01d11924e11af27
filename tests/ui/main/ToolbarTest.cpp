/*
 * Checks the main window's toolbar: the names, captions, icons and menus of its eight buttons, a
 * bar that stays fixed and shows no tooltips, and how a chosen entry text reaches the engine and
 * opens a window or shows a message. The ToolbarTest fixture reads the bar through bar() and
 * entries(), and tradingState() puts the engine in a port where trading can go ahead. ChoiceTest
 * and ToolbarFits build on that fixture as table-driven suites. Results are read from the
 * fixture's shell, which records the windows it was asked to show and the messages it displayed.
 * ToolbarPrefs is checked on its own, with no fixture.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ui/main/ToolbarMenus.h"
#include "ui/main/ToolbarPrefs.h"

namespace quendal_test {
namespace {

class ToolbarTest : public MainWindowTest {
  protected:
    Toolbar640& bar() { return window().Toolbar6401(); }
    // Returns the captions of the named button's menu entries in menu order, or an empty vector
    // when the button has no menu.
    std::vector<std::string> entries(const char* button) {
        std::vector<std::string> texts;
        if (QMenu* menu = window().toolItem(QString::fromLatin1(button))->menu<QMenu*>())
            for (QAction* entry : menu->actions()) texts.push_back(entry->text().toStdString());
        return texts;
    }
    // A port with cargo, cash, a bank balance and room in the hold.
    void tradingState() {
        app.Zahlen(0) = 1000;
        app.Zahlen(2) = 500;
        // The units of opium, silk, arms and general cargo, in the same order as the transfer
        // menu: 3 + 5 + 7 = 15 units aboard. General cargo is 0, which the General Cargo transfer
        // row in ChoiceTest relies on for its no-cargo message.
        const int64_t cargo[] = {3, 5, 7, 0};
        for (int64_t i = 0; i <= 3; ++i) app.Statistik0(i) = cargo[i];
        // A hold of 100 leaves room beside the 15 units. Later tests shrink the hold to force the
        // overload messages.
        app.ShipsHold = 100;
        app.AktuellerOrt = 0;
        // 99 in ToDealWith and NeuerOrt acts as a marker. A test can then tell whether a choice
        // wrote either value, for example 0 for Hong Kong.
        app.ToDealWith = 99;
        app.NeuerOrt = 99;
    }
};

TEST_F(ToolbarTest, EightButtonsInOrderWithNamesAndCaptions) {
    const char* expected[][2] = {{"ToolItemBuy", "Buy"},
                                 {"ToolItemSell", "Sell"},
                                 {"ToolItemBank", "Visit Bank"},
                                 {"ToolItemTransfer", "Transfer Cargo"},
                                 {"ToolItemQTrad", "Quit Trading"},
                                 {"ToolItemShip", "Ship"},
                                 {"ToolItemCannon", "Cannon"},
                                 {"ToolItemElderMorrek", "Elder Morrek"}};
    const QList<QAction*> shown = bar().actions();
    ASSERT_EQ(shown.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(shown[i]->objectName().toStdString(), expected[i][0]);
        EXPECT_EQ(shown[i]->text().toStdString(), expected[i][1]);
        EXPECT_TRUE(shown[i]->isEnabled());
        EXPECT_FALSE(shown[i]->icon().isNull());
        // A button may have no tooltip, or one equal to its caption, but nothing else.
        EXPECT_TRUE(shown[i]->toolTip().isEmpty() || shown[i]->toolTip() == shown[i]->text());
        EXPECT_EQ(window().toolItem(QString::fromLatin1(expected[i][0])), shown[i]);
        // Ship and Cannon, at positions 5 and 6, are plain push buttons without a menu. Every
        // other button carries a menu that opens on a single click.
        const bool push = i == 5 || i == 6;
        QToolButton* button = bar().buttonFor(shown[i]);
        EXPECT_EQ(button->objectName(), shown[i]->objectName());
        EXPECT_EQ(shown[i]->menu<QMenu*>() == nullptr, push);
        if (!push) {
            EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
        }
    }
}

TEST_F(ToolbarTest, TheBarCannotBeMovedFloatedOrHidden) {
    EXPECT_FALSE(bar().isMovable());
    EXPECT_FALSE(bar().isFloatable());
    EXPECT_EQ(bar().toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(bar().contextMenuPolicy(), Qt::PreventContextMenu);
    // With its toggle action hidden and createPopupMenu returning nullptr, a right click gives no
    // way to hide the bar.
    EXPECT_FALSE(bar().toggleViewAction()->isVisible());
    EXPECT_EQ(window().createPopupMenu(), nullptr);
}

TEST_F(ToolbarTest, MenusCarryTheirEntryTexts) {
    // The trading entries end in a real ellipsis character (U+2026). The destination entries are
    // bare port names.
    const std::vector<std::string> merchandise = {"Opium only\u2026", "Silk only\u2026",
                                                  "Arms only\u2026", "General Cargo only\u2026",
                                                  "Multiple choice\u2026"};
    EXPECT_EQ(entries("ToolItemBuy"), merchandise);
    EXPECT_EQ(entries("ToolItemSell"), merchandise);
    EXPECT_EQ(entries("ToolItemBank"),
              (std::vector<std::string>{"Deposit money\u2026", "Withdraw money\u2026"}));
    EXPECT_EQ(entries("ToolItemTransfer"),
              (std::vector<std::string>{"Opium\u2026", "Silk\u2026", "Arms\u2026",
                                        "General Cargo\u2026"}));
    EXPECT_EQ(entries("ToolItemQTrad"),
              (std::vector<std::string>{"Hong Kong", "Shanghai", "Saigon", "Nagasaki", "Singapore",
                                        "Batavia", "Manila"}));
    EXPECT_EQ(entries("ToolItemElderMorrek"),
              (std::vector<std::string>{"Borrow money\u2026", "Repay money\u2026"}));
    // Buy stands for the trading menus and QTrad for the destination menu. Their entries are plain
    // commands: enabled, not checkable, with no shortcut.
    for (const char* button : {"ToolItemBuy", "ToolItemQTrad"}) {
        QMenu* menu = window().toolItem(QString::fromLatin1(button))->menu<QMenu*>();
        for (QAction* entry : menu->actions()) {
            EXPECT_TRUE(entry->isEnabled());
            EXPECT_FALSE(entry->isCheckable());
            EXPECT_TRUE(entry->shortcut().isEmpty());
        }
    }
}

TEST_F(ToolbarTest, TheBuyAndSellEntriesComeFromTheEngineAtOpening) {
    // The Sell menu shows the text set before it was read. After the engine's text changes, the
    // Buy menu still shows the earlier one. So the entries keep what the engine held when they
    // were filled, and the doubled && is kept as written.
    app.BuyMerchandiseText(2) = "Guns && Powder only\u2026";
    EXPECT_EQ(entries("ToolItemSell")[2], "Guns && Powder only\u2026");
    app.BuyMerchandiseText(2) = "changed later";
    EXPECT_EQ(entries("ToolItemBuy")[2], "Guns && Powder only\u2026");
}

// One row of the choice table: the button, the text chosen in it, and the engine state, window and
// message expected afterwards.
struct Choice {
    const char* button;
    const char* chosen;
    int64_t toDealWith;  // 99: unchanged
    // std::nullopt means that no window may be shown at all.
    std::optional<Window> opened;
    const char* message;  // nullptr: none
};

// Names each row in gtest output by its button and chosen text.
void PrintTo(const Choice& c, std::ostream* out) {
    *out << c.button << " \"" << c.chosen << "\"";
}

class ChoiceTest : public ToolbarTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ChoiceTest, TheChosenTextDecides) {
    const Choice& c = GetParam();
    tradingState();
    // The button and the entry are passed as text, the same way a menu choice arrives.
    window().Toolbar6401_DropDownMenuAction(QString::fromLatin1(c.button),
                                            QString::fromUtf8(c.chosen));
    EXPECT_EQ(app.ToDealWith, c.toDealWith);
    if (c.opened) {
        ASSERT_FALSE(shell.shown.empty());
        EXPECT_EQ(shell.shown.back(), *c.opened);
    } else {
        EXPECT_TRUE(shell.shown.empty());
    }
    if (c.message) {
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], c.message);
    } else {
        EXPECT_TRUE(shell.messages.empty());
    }
}

// The rows show that matching ignores letter case and & markers ("MULTIPLE CHOICE…", "si&lk
// ONLY…", "&Borrow money…"). They also show that the ellipsis is required, since "Opium" and
// "Opium…" match nothing. ToDealWith takes the entry index: opium 0, silk 1, arms 2, general cargo
// 3, multiple choice 4. Bank and Elder Morrek choices leave it at 99.
INSTANTIATE_TEST_SUITE_P(
    Entries, ChoiceTest,
    ::testing::Values(
        Choice{"ToolItemBuy", "Opium only\u2026", 0, Window::KaufEinsFenster, nullptr},
        Choice{"ToolItemBuy", "MULTIPLE CHOICE\u2026", 4, Window::KaufFenster, nullptr},
        Choice{"ToolItemSell", "si&lk ONLY\u2026", 1, Window::VerkaufEinsFenster, nullptr},
        Choice{"ToolItemSell", "Multiple choice\u2026", 4, Window::VerkaufsFenster, nullptr},
        Choice{"ToolItemTransfer", "Arms\u2026", 2, Window::TransferCargoWindow, nullptr},
        Choice{"ToolItemTransfer", "General Cargo\u2026", 3, std::nullopt,
               "You have no cargo, Quendal."},
        Choice{"ToolItemBank", "Deposit money\u2026", 99, Window::BankDepositWndw, nullptr},
        Choice{"ToolItemBank", "withdraw MONEY\u2026", 99, Window::BankWithDrawWndw, nullptr},
        Choice{"ToolItemElderMorrek", "&Borrow money\u2026", 99, Window::ElderMorrekBorrowTextWndw,
               nullptr},
        Choice{"ToolItemElderMorrek", "Repay money\u2026", 99, Window::ElderMorrekRepaySliderWndw,
               nullptr},
        // Texts of no entry, and buttons without a menu, do nothing.
        Choice{"ToolItemBuy", "Opium", 99, std::nullopt, nullptr},
        Choice{"ToolItemBuy", "Opium\u2026", 99, std::nullopt, nullptr},
        Choice{"ToolItemShip", "Opium only\u2026", 99, std::nullopt, nullptr}));

TEST_F(ToolbarTest, TheFirstEqualEntryWins) {
    // Entries 1 and 3 now both read "General Cargo only…", and matchEntry reports index 1. In the
    // check, -1 from value_or stands for no match.
    app.BuyMerchandiseText(1) = app.BuyMerchandiseText(3);
    EXPECT_EQ(mainwindow::matchEntry("ToolItemBuy", "General Cargo only\u2026", app).value_or(-1),
              1);
}

TEST_F(ToolbarTest, DestinationsStoreThePortBeforeSailing) {
    tradingState();
    // Choosing the port the ship is already in still stores 0 in NeuerOrt, which was 99 before. It
    // gives an event message and leaves QTrad enabled.
    window().Toolbar6401_DropDownMenuAction("ToolItemQTrad", "hong kong");
    EXPECT_EQ(app.NeuerOrt, 0);
    EXPECT_EQ(shell.eventMessages,
              std::vector<std::string>{"You're already in Hong Kong, Quendal."});
    EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);

    // 15 units aboard no longer fit in a hold of 5.
    app.ShipsHold = 5;
    refresh();  // finds the ship overloaded
    window().Toolbar6401_DropDownMenuAction("ToolItemQTrad", "Manila");
    // The overload stops the voyage: the ship stays in port 0, no month passes, and only the
    // overload message appears.
    EXPECT_EQ(app.AktuellerOrt, 0);
    EXPECT_EQ(app.PlayedMonth, 0);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Your ship is overloaded, Quendal!"});
}

TEST_F(ToolbarTest, ChoosingInTheMenuReachesTheEngine) {
    tradingState();
    // Entry 1 of the Sell menu is "Silk only…", which leads to ToDealWith 1 and the single-sale
    // window. The effect only appears after the event loop turns.
    bar().ToolItemSell->menu<QMenu*>()->actions().at(1)->trigger();
    EXPECT_EQ(app.ToDealWith, 99);  // once the menu's event is over
    QCoreApplication::processEvents();
    EXPECT_EQ(app.ToDealWith, 1);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::VerkaufEinsFenster});
}

TEST_F(ToolbarTest, PushButtonsRecomputeTheSizeClassFirst) {
    tradingState();
    platform::setMainScreenQuery([] { return platform::ScreenSize{1600, 1000}; });
    app.ShipStatus = 100;
    // Each push button first reads the screen size again. WndwSize therefore follows each new
    // query: 1600×1000 gives 2, 1280×800 gives 1, and 800×600 gives 0.
    bar().ToolItemShip->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(app.WndwSize, 2);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::ReparaturfensterKlein});

    platform::setMainScreenQuery([] { return platform::ScreenSize{1280, 800}; });
    bar().ToolItemCannon->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(app.WndwSize, 1);
    EXPECT_EQ(shell.shown.back(), Window::BuyCannonWindow);

    app.ShipsHold = 20;  // 15 units aboard leave no room for a cannon
    platform::setMainScreenQuery([] { return platform::ScreenSize{800, 600}; });
    bar().ToolItemCannon->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(app.WndwSize, 0);
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{"Your ship would be overburdened, Quendal!"});
}

TEST_F(ToolbarTest, DropDownButtonsRaiseNoPlainAction) {
    platform::setMainScreenQuery([] { return platform::ScreenSize{1600, 1000}; });
    // Triggering a drop-down button itself, rather than one of its entries, does nothing. WndwSize
    // stays 0 even on the large screen, and no window opens.
    for (QAction* item : bar().items())
        if (bar().isDropDown(item)) item->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(app.WndwSize, 0);
    EXPECT_TRUE(shell.shown.empty());
}

TEST_F(ToolbarTest, EnabledStatesFollowTheModel) {
    Toolbar640& b = bar();
    app.NeuerOrt = 2;
    app.aktualisiereOrt();
    app.ToolitemCannonDisableMethod();
    // render() copies the model's enabled flags onto the actions, so they are read right after it.
    window().render();
    for (QAction* off :
         {b.ToolItemBank, b.ToolItemTransfer, b.ToolItemElderMorrek, b.ToolItemCannon})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(b.ToolItemBuy->isEnabled());
    EXPECT_TRUE(b.ToolItemSell->isEnabled());

    app.NeuerOrt = 0;
    app.aktualisiereOrt();
    app.PriceForNewShip = 0;
    app.ToolitemShipEnableMethod();  // no ship on offer: stays off
    // QTrad is turned off directly, unlike Ship, which stays off only because no ship is on offer.
    app.ToolitemQTradDisableMethod();
    window().render();
    for (QAction* on : {b.ToolItemBank, b.ToolItemTransfer, b.ToolItemElderMorrek})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    EXPECT_FALSE(b.ToolItemShip->isEnabled());
    EXPECT_FALSE(b.ToolItemQTrad->isEnabled());
}

TEST_F(ToolbarTest, CaptionsAndEntriesFollowTheGameLanguage) {
    texts::setActiveLanguage("german");
    app.SetDropdownMenuText();
    EXPECT_EQ(bar().ToolItemBuy->text(), "Kaufen");
    // Elder Morrek keeps its English caption in German.
    EXPECT_EQ(bar().ToolItemElderMorrek->text(), "Elder Morrek");
    EXPECT_EQ(entries("ToolItemBuy")[0], "Nur Opium\u2026");
    EXPECT_EQ(entries("ToolItemQTrad")[0], "Hongkong");
    // Longer captions never widen the window.
    EXPECT_EQ(window().width(), 595);
    tradingState();
    // Matching also works on the German entry text and selects opium, index 0.
    window().Toolbar6401_DropDownMenuAction("ToolItemBuy", "Nur Opium\u2026");
    EXPECT_EQ(app.ToDealWith, 0);
}

// The window cannot grow: all eight buttons show in both languages whatever the
// desktop's font, and the bar's extension button (the chevron) never appears.
struct FitCase {
    const char* language;
    // Point size set as the application-wide font, in place of the desktop's font.
    int desktopPoints;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.language << " at " << c.desktopPoints << " pt";
}

class ToolbarFits : public ToolbarTest, public ::testing::WithParamInterface<FitCase> {
  protected:
    // Saves the desktop font, applies the row's point size and language, then reapplies the
    // toolbar texts so the captions match that language.
    ToolbarFits() : desktop_(QApplication::font()) {
        QFont font = desktop_;
        font.setPointSize(GetParam().desktopPoints);
        QApplication::setFont(font);
        texts::setActiveLanguage(GetParam().language);
        app.SetDropdownMenuText();
    }
    // Puts the saved font back so that later tests start from the desktop font.
    ~ToolbarFits() override { QApplication::setFont(desktop_); }

  private:
    QFont desktop_;
};

TEST_P(ToolbarFits, EveryButtonLiesInsideTheBar) {
    // Showing the window makes the bar lay out its buttons at the current font.
    window().show();
    QCoreApplication::processEvents();
    const QRect inside = bar().rect();
    for (QAction* item : bar().items()) {
        QToolButton* button = bar().buttonFor(item);
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(inside.contains(button->geometry())) << button->geometry().right();
    }
    // The bar has an extension button as a child. It stays hidden as long as every action fits.
    auto* chevron = bar().findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(chevron, nullptr);
    EXPECT_FALSE(chevron->isVisible());
    EXPECT_EQ(window().centralWidget()->width(), 595);
}

// Point sizes 9 to 12 in both languages.
INSTANTIATE_TEST_SUITE_P(Desktops, ToolbarFits,
                         ::testing::Values(FitCase{"english", 9}, FitCase{"english", 10},
                                           FitCase{"english", 11}, FitCase{"english", 12},
                                           FitCase{"german", 9}, FitCase{"german", 10},
                                           FitCase{"german", 11}, FitCase{"german", 12}));

// The buttons' help tags are empty, so no tooltip appears: not even the caption, which
// Qt shows for a toolbar button without one.
TEST_F(ToolbarTest, NoButtonShowsATooltip) {
    window().show();
    // Sends a synthetic tooltip request at (5, 5) inside the control and reports whether a tooltip
    // became visible. It then hides the tooltip so that each probe starts with none showing.
    const auto askForTooltip = [](QWidget* control) {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(control, &event);
        const bool shown = QToolTip::isVisible();
        QToolTip::hideText();
        return shown;
    };
    for (QAction* item : bar().items()) {
        EXPECT_FALSE(askForTooltip(bar().buttonFor(item))) << item->text().toStdString();
    }
    // A plain toolbar button does show its caption.
    QToolBar plain;
    QAction* caption = plain.addAction(QStringLiteral("Buy"));
    plain.show();
    EXPECT_TRUE(askForTooltip(plain.widgetForAction(caption)));
}

TEST(ToolbarPrefsTest, TwoToggleButtonsWithoutMenus) {
    texts::setActiveLanguage("english");
    // Built without the main-window fixture, after setting English so the captions are known.
    ToolbarPrefs bar;
    const QList<QAction*> shown = bar.actions();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], bar.ToolItemGame);
    EXPECT_EQ(shown[1], bar.ToolItemFirm);
    EXPECT_EQ(bar.ToolItemGame->objectName(), "ToolItemGame");
    EXPECT_EQ(bar.ToolItemFirm->objectName(), "ToolItemFirm");
    EXPECT_EQ(bar.ToolItemGame->text(), "Game settings");
    EXPECT_EQ(bar.ToolItemFirm->text(), "Firm name");
    for (QAction* button : shown) {
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->isCheckable());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->isChecked());
        EXPECT_EQ(button->menu<QMenu*>(), nullptr);
    }
    std::vector<QString> pressed;
    // The callback receives the object name of the pressed button, checked after one turn of the
    // event loop.
    bar.onAction([&pressed](const QString& name) { pressed.push_back(name); });
    bar.ToolItemFirm->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, std::vector<QString>{"ToolItemFirm"});
}

}  // namespace
}  // namespace quendal_test
