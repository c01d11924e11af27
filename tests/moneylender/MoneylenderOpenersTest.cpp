#include <QTest>
#include <QTimer>
#include <set>

#include "MoneylenderFixture.h"
#include "shell/WindowOpeners.h"
#include "voyage/EreignisfensterDialog.h"

// The sheets reached the way the program reaches them: the engine asks the shell for a
// window, the shell runs the opener the moneylender registered, and the sheet runs
// modally until the player ends it.
namespace {

using namespace moneylender_test;

// The scripted shell, but the moneylender's sheets are the real ones; a script in
// onShow then runs once the sheet is up.
class SheetShell : public quendal_test::ScriptedShell {
  public:
    using ScriptedShell::ScriptedShell;
    void showModal(Window window) override {
        static const std::set<Window> real{
            Window::ElderMorrekFenster1Slider,  Window::ElderMorrekFenster2Slider,
            Window::ElderMorrekBorrowTextWndw,  Window::ElderMorrekBorrowSliderWndw,
            Window::ElderMorrekRepaySliderWndw, Window::Donatewindow};
        if (real.count(window) == 0) {
            ScriptedShell::showModal(window);
            return;
        }
        shown.push_back(window);
        if (auto script = onShow.find(window); script != onShow.end()) {
            QTimer::singleShot(0, script->second);
        }
        EXPECT_TRUE(shell::openModal(window));
    }
};

class MoneylenderOpeners : public MoneylenderTest {
  protected:
    MoneylenderOpeners() {
        shell::registerAllWindows();
        app.setShell(&sheets);
        app.Zahlen(0) = 500;
        app.Zahlen(3) = 5000;
    }
    ~MoneylenderOpeners() override {
        if (EreignisfensterDialog* dialog = EreignisfensterDialog::find()) dialog->close();
    }

    // Once the next sheet runs, notes which it is and borrows 100 on it.
    void borrowOnTheNextSheet() {
        QTimer::singleShot(0, [this] {
            if (auto* typed = ElderMorrekFenster1Slider::find()) {
                opened.push_back(Window::ElderMorrekFenster1Slider);
                QTest::keyClicks(&typed->EditField1(), "100");
                typed->BankButtons(1).click();
            } else if (auto* sliders = ElderMorrekFenster2Slider::find()) {
                opened.push_back(Window::ElderMorrekFenster2Slider);
                drag(sliders->ElderMorrekSlider(0), 100);
                sliders->BankButtons(1).click();
            }
        });
    }

    SheetShell sheets{app};
    std::vector<Window> opened;
};

TEST_F(MoneylenderOpeners, TheCommandOpensTheSheetInAnyPortAndTheOptionKeyPicksTheSliders) {
    for (bool option : {false, true}) {
        app.AktuellerOrt = 1;  // Shanghai
        optionKey = option;
        borrowOnTheNextSheet();
        app._ChoosenCMdMenu_Action(9);
    }
    const std::vector<Window> both{Window::ElderMorrekFenster1Slider,
                                   Window::ElderMorrekFenster2Slider};
    EXPECT_EQ(sheets.shown, both);
    EXPECT_EQ(opened, both);
    EXPECT_EQ(app.Zahlen(0), 700);
    EXPECT_EQ(app.Zahlen(3), 5200);
}

// The yes to the moneylender question, pressed with Return; Alt with Return stands for
// the Option key, also when the keyboard has let go of Alt by the time the yes is
// handled (the Option key query answers "up" throughout).
TEST_F(MoneylenderOpeners, AltReturnOnTheQuestionOpensTheSliderSheet) {
    optionKey = false;
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        app.Frage = 1;
        EreignisfensterDialog& question = EreignisfensterDialog::instance();
        question.show();
        borrowOnTheNextSheet();
        QTest::keyClick(&question, Qt::Key_Return, modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const std::vector<Window> both{Window::ElderMorrekFenster1Slider,
                                   Window::ElderMorrekFenster2Slider};
    EXPECT_EQ(opened, both);
    EXPECT_EQ(app.Zahlen(0), 700);
}

// The toolbar's entries: borrowing by typed amount, by slider with the Option key
// held, and repaying by slider.
TEST_F(MoneylenderOpeners, TheToolbarEntriesOpenTheSeparateSheets) {
    const auto next = [](auto act) { QTimer::singleShot(0, act); };
    optionKey = false;
    next([] {
        auto* typed = ElderMorrekBorrowTextWndw::find();
        ASSERT_NE(typed, nullptr);
        QTest::keyClicks(&typed->EditField1(), "100");
        typed->BankButtons(1).click();
    });
    app.ElderMorrekBorrowCont();
    optionKey = true;
    next([] {
        auto* sliders = ElderMorrekBorrowSliderWndw::find();
        ASSERT_NE(sliders, nullptr);
        drag(sliders->ElderMorrekSlider(), 200);
        sliders->BankButtons(1).click();
    });
    app.ElderMorrekBorrowCont();
    next([] {
        auto* repay = ElderMorrekRepaySliderWndw::find();
        ASSERT_NE(repay, nullptr);
        drag(repay->ElderMorrekSlider(), 50);
        repay->BankButtons(1).click();
    });
    app.ElderMorrekRepayCont();
    EXPECT_EQ(sheets.shown, (std::vector<Window>{Window::ElderMorrekBorrowTextWndw,
                                                 Window::ElderMorrekBorrowSliderWndw,
                                                 Window::ElderMorrekRepaySliderWndw}));
    EXPECT_EQ(app.Zahlen(0), 750);
    EXPECT_EQ(app.Zahlen(3), 5250);
}

// Sarokin's demand on arrival in Hong Kong, before the moneylender's question.
class DonationOnArrival : public MoneylenderOpeners {
  protected:
    DonationOnArrival() {
        startUp();
        app.NeuerOrt = 0;
        app.Sarokin = 11;
        app.Zahlen(0) = 1000;
        app.Zahlen(3) = 0;
    }
    // Arrives at the port, pressing the donation sheet's button if it comes.
    void arrive(int64_t port, std::vector<double> draws, int64_t button) {
        pressOnTheDonation(button);
        app.NeuerOrt = port;
        script(draws);
        app.HafenEinlauf();
        EXPECT_EQ(scriptedLeft(), 0u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void pressOnTheDonation(int64_t button) {
        sheets.onShow[Window::Donatewindow] = [this, button] {
            demands.push_back(app.SarokinWants);
            Donatewindow::instance().SarokinButton(button).click();
        };
    }
    static std::vector<double> withDemand(double r, std::vector<double> rest) {
        rest.insert(rest.begin(), r);
        return rest;
    }
    std::vector<int64_t> demands;
};

TEST_F(DonationOnArrival, APaidDonationIsReportedAndEndsTheSummons) {
    arrive(0, withDemand(0.5, quendal_test::quietHongKongArrival()), 0);
    EXPECT_EQ(demands, std::vector<int64_t>{600});
    EXPECT_EQ(app.Zahlen(0), 400);
    EXPECT_EQ(app.Hauptfenster.CompradorText,
              "Arriving at Hong Kong\rPayed $ 600 in donation to the temple of Tin Hau");
    // The donation came before the moneylender's question.
    EXPECT_EQ(std::count(sheets.shown.begin(), sheets.shown.end(), Window::Donatewindow), 1);
    EXPECT_EQ(sheets.shown.back(), Window::EreignisfensterDialog);
    arrive(1, quendal_test::quietArrival(), 0);
    EXPECT_EQ(app.Hauptfenster.CompradorText,
              "Arriving at Hong Kong\rPayed $ 600 in donation to the temple of Tin Hau\r"
              "Arriving at Shanghai");
}

TEST_F(DonationOnArrival, ARefusedDonationIsDemandedAgainAtTheNextVisit) {
    arrive(0, withDemand(0.5, quendal_test::quietHongKongArrival()), 1);
    EXPECT_GT(app.Sarokin, 10);
    arrive(1, quendal_test::quietArrival(), 1);
    EXPECT_NE(app.Hauptfenster.CompradorText.find("Sarokin has sent a lieutenant"),
              std::string::npos);
    arrive(0, withDemand(0.1, quendal_test::quietHongKongArrival()), 0);
    EXPECT_EQ(demands, (std::vector<int64_t>{600, 200}));
    EXPECT_EQ(app.Zahlen(0), 800);
    EXPECT_LE(app.Sarokin, 2);
}

// A new game arrives in Hong Kong with the counter above 10: Sarokin asks at once, and
// the new game empties the report afterwards.
TEST_F(DonationOnArrival, TheFirstArrivalOfANewGameAsksToo) {
    sheets.onShow[Window::NeuesSpielFenster640] = [&] {
        app.Startenmit = 0;
        app.au = true;
    };
    pressOnTheDonation(0);
    script(withDemand(0.0, quendal_test::quietHongKongArrival()));
    app.NeuesSpiel();
    EXPECT_EQ(demands, std::vector<int64_t>{100});
    EXPECT_EQ(app.Hauptfenster.CompradorText, "");
    EXPECT_LE(app.Sarokin, 2);
}

}  // namespace
