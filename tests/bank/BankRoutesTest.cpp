#include <QMenu>
#include <QTimer>
#include <functional>

#include "BankFixture.h"
#include "engine/App.h"
#include "platform/widgets/AmountSlider.h"
#include "shell/WindowOpeners.h"
#include "ui/main/Fenster1.h"

void registerBankWindows();

// The ways into the bank sheets, with their guards and the refreshes of the main
// window each makes (every refresh moves the pirate lord's counter on by one here).
namespace {

using namespace bank_test;

class Routes : public BankTest {
  public:
    // The toolbar's bank menu: entry 0 deposits, entry 1 withdraws.
    void chooseBankEntry(int entry) {
        QAction* item = Fenster1::instance().toolItem(QStringLiteral("ToolItemBank"));
        item->menu<QMenu*>()->actions().at(entry)->trigger();
        QCoreApplication::processEvents();
    }

  protected:
    ~Routes() override {
        delete Fenster1::find();
        texts::setActiveLanguage("english");
    }

    // The real sheet stands in the scripted shell's place: it opens, the player sets
    // the chosen row's amount to 20 and presses OK or Cancel.
    void playSheets(bool ok) {
        const int64_t button = ok ? 1 : 0;
        shell.onShow[Window::BankBesuchen] = [this, button] {
            BankBesuchen& s = open<BankBesuchen>();
            const int64_t row = s.BankRadio(0).isChecked() ? 0 : 1;
            drag(s.BankSlider(row), 20);
            press(s.BankButtons(button));
        };
        shell.onShow[Window::BankDepositWndw] = [this, button] {
            BankDepositWndw& s = open<BankDepositWndw>();
            drag(s.BankSlider(), 20);
            press(s.BankButtons(button));
        };
        shell.onShow[Window::BankWithDrawWndw] = [this, button] {
            BankWithDrawWndw& s = open<BankWithDrawWndw>();
            drag(s.BankSlider(), 20);
            press(s.BankButtons(button));
        };
    }

    std::vector<std::string> bankEntries() {
        std::vector<std::string> texts;
        QAction* item = Fenster1::instance().toolItem(QStringLiteral("ToolItemBank"));
        for (QAction* entry : item->menu<QMenu*>()->actions())
            texts.push_back(entry->text().toStdString());
        return texts;
    }
};

struct Route {
    const char* what;
    std::function<void(Routes&, App&)> take;
    Window window;
    int64_t refreshes;  // on OK and on Cancel alike
    bool deposits;      // with cash and a balance, the sheet's chosen row
};

TEST_F(Routes, EachOpensItsSheetOnceAndRefreshesItsNumberOfTimes) {
    const Route routes[] = {
        {"Commands menu", [](Routes&, App& a) { a._ChoosenCMdMenu_Action(3); },
         Window::BankBesuchen, 3, true},
        {"commands window", [](Routes&, App& a) { a.VisitBank(); }, Window::BankBesuchen, 2, true},
        {"toolbar deposit", [](Routes& r, App&) { r.chooseBankEntry(0); }, Window::BankDepositWndw,
         1, true},
        {"toolbar withdrawal", [](Routes& r, App&) { r.chooseBankEntry(1); },
         Window::BankWithDrawWndw, 1, false},
    };
    Fenster1::instance();
    for (const Route& route : routes) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(route.what) + (ok ? ", OK" : ", Cancel"));
            money(500, 50);
            playSheets(ok);
            shell.shown.clear();
            const int64_t sarokin = app.Sarokin;
            const int64_t repaints = app.Hauptfenster.Repaints;

            route.take(*this, app);

            EXPECT_EQ(shell.shown, std::vector<Window>{route.window});
            EXPECT_TRUE(shell.messages.empty());
            EXPECT_FALSE(isOpen<BankBesuchen>() || isOpen<BankDepositWndw>() ||
                         isOpen<BankWithDrawWndw>());
            EXPECT_EQ(app.Sarokin, sarokin + route.refreshes);
            EXPECT_EQ(app.Hauptfenster.Repaints, repaints + route.refreshes);
            const int64_t moved = !ok ? 0 : route.deposits ? 20 : -20;
            EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{500 - moved, 50 + moved}));
            closeSheets();
        }
    }
}

TEST_F(Routes, TheCombinedSheetIsRefusedOnlyForASumOfExactlyZero) {
    playSheets(true);
    // A debt in cash that the balance makes up exactly.
    money(-50, 50);
    int64_t sarokin = app.Sarokin;
    app._ChoosenCMdMenu_Action(3);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You have no cash, Quendal."});
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_EQ(app.Sarokin, sarokin + 1);
    // The toolbar's withdrawal looks at the balance alone.
    chooseBankEntry(1);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::BankWithDrawWndw});
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{-30, 30}));

    // The commands window refuses without a refresh.
    shell.shown.clear();
    shell.messages.clear();
    money(0, 0);
    sarokin = app.Sarokin;
    app.VisitBank();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You have no cash, Quendal."});
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_EQ(app.Sarokin, sarokin);

    // Any other sum opens the sheet, in any port; without money in a row it books nothing.
    app.AktuellerOrt = 3;
    money(-50, 0);
    app.VisitBank();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::BankBesuchen});
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{-50, 0}));
}

TEST_F(Routes, TheToolbarRefusesADepositWithoutCashAndAWithdrawalWithoutBalance) {
    playSheets(true);
    for (const int64_t none : {int64_t{0}, int64_t{-5}}) {
        money(none, none);
        shell.messages.clear();
        chooseBankEntry(0);
        chooseBankEntry(1);
        EXPECT_EQ(shell.messages, (std::vector<std::string>{
                                      "You have no cash, Quendal.",
                                      "You didn't deposited money on the bank before, Quendal!"}));
    }
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{-5, -5}));
}

TEST_F(Routes, TheGermanToolbarEntriesLeadToTheGermanSheets) {
    texts::setActiveLanguage("german");
    app.SetDropdownMenuText();
    money(500, 50);
    EXPECT_EQ(bankEntries(),
              (std::vector<std::string>{"Geld einzahlen\u2026", "Geld abheben\u2026"}));
    std::vector<std::string> seen;
    shell.onShow[Window::BankDepositWndw] = [&] {
        BankDepositWndw& s = open<BankDepositWndw>();
        seen = {s.windowTitle().toStdString(), text(s.StaticText1()), text(s.StaticText2()),
                text(s.BankText()), s.BankButtons(0).text().toStdString()};
        press(s.BankButtons(0));
    };
    chooseBankEntry(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"Bank besuchen", "Bank besuchen",
                                              "Wie viel Geld wollt Ihr einzahlen?",
                                              "1 von 500 verfügbar.", "Abbrechen"}));
}

// The shell's opener shows the sheet modally within the main window and returns when
// a button has closed it.
TEST_F(Routes, TheShellShowsEachSheetModallyWithinTheMainWindow) {
    registerBankWindows();
    Fenster1& main = Fenster1::instance();
    money(500, 50);
    struct Case {
        Window window;
        std::function<QWidget*()> find;
    };
    const Case cases[] = {
        {Window::BankBesuchen, [] { return static_cast<QWidget*>(BankBesuchen::find()); }},
        {Window::BankDepositWndw, [] { return static_cast<QWidget*>(BankDepositWndw::find()); }},
        {Window::BankWithDrawWndw, [] { return static_cast<QWidget*>(BankWithDrawWndw::find()); }},
    };
    for (const Case& c : cases) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* sheet = c.find();
            ASSERT_NE(sheet, nullptr);
            seen = true;
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(sheet->parentWidget(), &main);
            EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
            QTest::keyClick(sheet, Qt::Key_Return);
        });
        EXPECT_TRUE(shell::openModal(c.window));
        EXPECT_TRUE(seen);
        EXPECT_EQ(c.find(), nullptr);
    }
    // Each OK booked the amount of 1 its sheet opened with.
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{500 - 1 - 1 + 1, 50 + 1 + 1 - 1}));
}

}  // namespace
