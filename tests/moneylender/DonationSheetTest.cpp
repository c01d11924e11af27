/*
 * Tests the sheet where Sarokin asks a donation for the temple and Elder Morrek may pay what the
 * cash lacks. Each showing draws one random fraction, supplied here by script. Across the cases,
 * the demand is that fraction of the cash, cut to a whole number, plus 100, and never below 1.
 * When the cash falls short, the sheet is tall and shows the check box. OK then pays from cash,
 * lets Elder Morrek pay the difference into the debt when the box is ticked, or refuses with a
 * message. The last test calls the DonationRules functions directly on app.
 */
#include <QCheckBox>
#include <QTest>
#include <limits>

#include "MoneylenderFixture.h"
#include "moneylender/DonationRules.h"

namespace {

using namespace moneylender_test;

constexpr const char* kNotEnough = "Quendal, you do not have enough cash!";
constexpr const char* kMorrekPaid =
    "Elder Brother has given Sarokin the difference between what he wanted and your cash on "
    "hand and added the same amount to your debt.";

class DonationSheet : public MoneylenderTest {
  protected:
    // The sheet on cash and debt, its demand drawn with the fraction r.
    Donatewindow& ask(int64_t cash, int64_t debt, double r) {
        // Sarokin 11 and Nachricht 4 are markers: the cases check whether paying cleared them or
        // kept them.
        app.Sarokin = 11;
        app.Nachricht = 4;
        script({r});
        Donatewindow& s = open<Donatewindow>(cash, debt);
        // Exactly one fraction must be drawn per showing.
        EXPECT_EQ(scriptedLeft(), 0u);
        return s;
    }
    // The tall height is the one used when the cash falls short of the demand.
    bool tall(const Donatewindow& s) const { return s.height() == Donatewindow::kTallHeight; }
};

TEST_F(DonationSheet, ABuiltSheetShowsItsDesign) {
    Donatewindow& s = Donatewindow::instance();
    EXPECT_EQ(controlNames(s),
              QStringList({"StaticText1", "SarokinButton(0)", "StaticText2", "CheckBox1",
                           "Separator1", "Canvas1", "SarokinButton(1)"}));
    EXPECT_EQ(s.windowTitle(), "Donate To Tin Hau");
    EXPECT_EQ(s.size(), QSize(300, 254));
    EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(s.SarokinButton(0).text(), "OK");
    EXPECT_EQ(s.SarokinButton(1).text(), "No");
    EXPECT_EQ(s.defaultButton(), &s.SarokinButton(0));
    EXPECT_EQ(s.cancelButton(), &s.SarokinButton(1));
    EXPECT_EQ(s.CheckBox1().text(), kNotEnough);
    EXPECT_FALSE(s.CheckBox1().isChecked());
    EXPECT_EQ(s.StaticText2().text(),
              "Do you want Elder Brother Morrek to make up the difference for you?");
    EXPECT_LT(s.StaticText2().font().pixelSize(), s.CheckBox1().font().pixelSize());
    EXPECT_TRUE(s.StaticText1().wordWrap());
    EXPECT_EQ(inWindow(s.StaticText1()), QRect(20, 20, 260, 74));
    EXPECT_EQ(inWindow(s.SarokinButton(0)), QRect(213, 118, 69, 20));
    EXPECT_EQ(inWindow(s.StaticText2()), QRect(37, 202, 251, 32));
    EXPECT_EQ(inWindow(s.CheckBox1()), QRect(13, 176, 269, 28));
    EXPECT_EQ(inWindow(s.Separator1()), QRect(13, 154, 275, 10));
    EXPECT_EQ(inWindow(s.Canvas1()), QRect(19, 106, 32, 32));
    EXPECT_EQ(inWindow(s.SarokinButton(1)), QRect(129, 118, 69, 20));
}

TEST_F(DonationSheet, StatesTheDemandInPlainDigits) {
    Donatewindow& s = ask(2000000, 0, 0.5);
    // Half of 2000000 plus 100 gives 1000100, which the text shows without digit grouping.
    EXPECT_EQ(app.SarokinWants, 1000100);
    EXPECT_EQ(s.StaticText1().text(),
              "Sarokin asks 1000100 in donation to the temple of Tin Hau, the Sea Goddess.\n"
              "Will you pay?");
    EXPECT_FALSE(tall(s));
    // A covered demand keeps the short height, which is also the minimum.
    EXPECT_EQ(s.height(), 148);
    EXPECT_EQ(s.minimumHeight(), 148);
}

struct PayCase {
    int64_t cash;
    double r;
    bool ticked;
    int64_t demand;
    bool tall;
    int64_t cashAfter;
    int64_t debtAfter;    // from 1000
    const char* message;  // nullptr: none
    int64_t wantsAfter;
};

// Names a case in gtest's output by its cash, fraction and tick.
inline void PrintTo(const PayCase& c, std::ostream* os) {
    *os << "cash " << c.cash << ", r " << c.r << (c.ticked ? ", ticked" : "");
}

class Donations : public DonationSheet, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Donations, PayFromCashOrWithElderMorrekOrNotAtAll) {
    const PayCase& c = GetParam();
    Donatewindow& s = ask(c.cash, 1000, c.r);
    EXPECT_EQ(app.SarokinWants, c.demand);
    EXPECT_EQ(tall(s), c.tall);
    if (c.ticked) s.CheckBox1().click();
    const int64_t before = refreshes();
    s.SarokinButton(0).click();
    EXPECT_EQ(Donatewindow::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), c.cashAfter);
    EXPECT_EQ(app.Zahlen(3), c.debtAfter);
    EXPECT_EQ(app.SarokinWants, c.wantsAfter);
    // paid covers both ways of paying; fromCash covers only the one with no message.
    const bool paid = c.message == nullptr || std::string(c.message) == kMorrekPaid;
    const bool fromCash = c.message == nullptr;
    EXPECT_EQ(messages,
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    // Elder Morrek's payment refreshes at once, which raises the counter again.
    if (paid && !fromCash) {
        EXPECT_GT(refreshes(), before);
        // After Elder Morrek pays, the counter ends at 1 or 2.
        EXPECT_GE(app.Sarokin, 1);
        EXPECT_LE(app.Sarokin, 2);
    } else {
        EXPECT_EQ(refreshes(), before);
        // Paying from cash clears the counter to 0; a refusal leaves the 11.
        EXPECT_EQ(app.Sarokin, paid ? 0 : 11);
    }
    if (!fromCash) {
        EXPECT_EQ(app.Nachricht, 4);  // no report
    }
    const std::string line =
        "Payed $ " + std::to_string(c.demand) + " in donation to the temple of Tin Hau";
    // Only a payment from cash adds the report line with the demand to CompradorText.
    EXPECT_EQ(app.Hauptfenster.CompradorText.find(line) != std::string::npos, fromCash);
}

// For example, cash 50 with r 0.9 gives 45 plus 100, so 145. Elder Morrek pays the 95 lacking,
// cash goes to 0, debt to 1095, and the 95 becomes the new demand. With cash -10, the demand is 95
// and the debt takes 105, the demand plus the overdraft.
INSTANTIATE_TEST_SUITE_P(Cases, Donations,
                         ::testing::Values(
                             // Cash 0: the demand is exactly 100.
                             PayCase{0, 0.7, false, 100, true, 0, 1000, kNotEnough, 100},
                             PayCase{0, 0.7, true, 100, true, 0, 1100, kMorrekPaid, 100},
                             // Cash equal to the demand pays it.
                             PayCase{100, 0.005, false, 100, false, 0, 1000, nullptr, 100},
                             // The box does nothing while the cash covers the demand.
                             PayCase{1000, 0.5, true, 600, false, 400, 1000, nullptr, 600},
                             PayCase{1234, 0.0, false, 100, false, 1134, 1000, nullptr, 100},
                             // Short: Elder Morrek pays the difference and the demand becomes it.
                             PayCase{50, 0.9, true, 145, true, 0, 1095, kMorrekPaid, 95},
                             // Negative cash lowers the demand; the debt also covers the overdraft.
                             PayCase{-10, 0.5, true, 95, true, 0, 1105, kMorrekPaid, 105},
                             PayCase{-10, 0.5, false, 95, true, -10, 1000, kNotEnough, 95},
                             PayCase{-198, 0.5, true, 1, true, 0, 1199, kMorrekPaid, 199},
                             // Where the share would leave nothing or less, the demand is 1.
                             PayCase{-200, 0.5, true, 1, true, 0, 1201, kMorrekPaid, 201},
                             PayCase{-1000000, 0.75, false, 1, true, -1000000, 1000, kNotEnough,
                                     1}));

// A ticked box changes nothing when No or Escape closes the sheet.
TEST_F(DonationSheet, NoAndEscapeChangeNothing) {
    for (bool byKey : {false, true}) {
        Donatewindow& s = ask(5000, 1000, 0.5);
        s.CheckBox1().click();
        if (byKey) {
            QTest::keyClick(&s, Qt::Key_Escape);
        } else {
            s.SarokinButton(1).click();
        }
        EXPECT_EQ(Donatewindow::find(), nullptr);
        EXPECT_EQ(app.Zahlen(0), 5000);
        EXPECT_EQ(app.Zahlen(3), 1000);
        EXPECT_EQ(app.Sarokin, 11);
        EXPECT_EQ(app.Nachricht, 4);
        EXPECT_TRUE(messages.empty());
        // Flushes the deferred deletion, so the next round opens a new sheet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DonationSheet, ReturnPaysAndEachShowingDrawsANewDemandWithTheBoxUnticked) {
    Donatewindow& first = ask(10, 0, 0.5);
    first.CheckBox1().click();
    first.SarokinButton(1).click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Donatewindow& second = ask(1000, 0, 0.25);
    EXPECT_FALSE(second.CheckBox1().isChecked());
    // A new draw: 0.25 of 1000 plus 100 is 350, and the box starts unticked although the last
    // sheet had it ticked.
    EXPECT_EQ(app.SarokinWants, 350);
    QTest::keyClick(&second, Qt::Key_Return);
    // Return presses the default OK, which pays 350 out of 1000.
    EXPECT_EQ(app.Zahlen(0), 650);
}

// The demand is figured in double precision, so a fortune's share is rounded to what
// a double holds, and the cash still covers it.
TEST_F(DonationSheet, AFortuneDemandsItsShareWithoutOverflow) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    app.Zahlen(0) = kMax;
    script({0.5});
    // kMax as a double rounds up to 2^63, and half of that is 2^62. Near 2^62, doubles are 1024
    // apart, so the added 100 is lost.
    EXPECT_EQ(moneylender::askDonation(app), int64_t{1} << 62);
    EXPECT_EQ(app.SarokinWants, int64_t{1} << 62);
    // The demand lies below the cash, so paying without the tick takes it from cash.
    EXPECT_FALSE(moneylender::donationExceedsCash(app));
    EXPECT_EQ(moneylender::payDonation(app, false), moneylender::Donation::PaidFromCash);
    EXPECT_EQ(app.Zahlen(0), kMax - (int64_t{1} << 62));
}

}  // namespace
