/*
 * Calls the moneylender's rule functions directly, with no sheet open, and pins each result in a
 * table. The tables cover the borrowing limit, the repay maximum with and without the money lender
 * bug, how typed text turns into an amount and when that amount is refused, and how bookings
 * change cash and debt. The rows reach the int64 extremes to check clamping, saturation and
 * doubling without overflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/App.h"
#include "moneylender/MoneylenderRules.h"

namespace {

// These extremes feed the overflow, clamping and saturation rows below.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct Limit {
    int64_t cash;
    int64_t limit;
};

inline void PrintTo(const Limit& l, std::ostream* os) {
    *os << "cash " << l.cash;
}

class BorrowingLimit : public ::testing::TestWithParam<Limit> {};

// Expected values: twice the cash, at most 1000000, and 0 for cash of 0 or less. For example,
// 499999 gives 999998, while 500001 is capped at 1000000. kMax / 2 + 1 would overflow if doubled,
// yet must still give the cap.
TEST_P(BorrowingLimit, IsTwiceTheCashUpToAMillion) {
    EXPECT_EQ(moneylender::borrowingLimit(GetParam().cash), GetParam().limit);
}

// A fortune must not overflow on doubling.
INSTANTIATE_TEST_SUITE_P(Cases, BorrowingLimit,
                         ::testing::Values(Limit{kMin, 0}, Limit{-1, 0}, Limit{0, 0}, Limit{1, 2},
                                           Limit{500, 1000}, Limit{499999, 999998},
                                           Limit{500000, 1000000}, Limit{500001, 1000000},
                                           Limit{kMax / 2 + 1, 1000000}, Limit{kMax, 1000000}));

struct Repay {
    int64_t cash;
    int64_t debt;
    bool bug;
    int64_t maximum;  // 0: nothing can be repaid
};

inline void PrintTo(const Repay& r, std::ostream* os) {
    *os << "cash " << r.cash << ", debt " << r.debt << (r.bug ? ", bug on" : ", bug off");
}

class RepayMaximum : public ::testing::TestWithParam<Repay> {};

TEST_P(RepayMaximum, FollowsTheMoneyLenderBug) {
    const Repay& r = GetParam();
    EXPECT_EQ(moneylender::repayMaximum(r.cash, r.debt, r.bug), r.maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepayMaximum,
    ::testing::Values(
        // Off: the smaller of cash and debt, nothing without a debt of at least 1.
        Repay{300, 100, false, 100}, Repay{100, 300, false, 100}, Repay{250, 250, false, 250},
        Repay{300, 1, false, 1}, Repay{300, 0, false, 0}, Repay{300, -200, false, 0},
        Repay{kMax, kMax, false, kMax},
        // On: all the cash whatever the debt.
        Repay{300, 100, true, 300}, Repay{8000, 2000, true, 8000}, Repay{300, 0, true, 300},
        Repay{300, -200, true, 300},
        // Nothing without cash either way.
        Repay{0, 500, false, 0}, Repay{0, 500, true, 0}, Repay{-50, 500, false, 0},
        Repay{-50, 500, true, 0}));

// The text typed, the amount read from it, and whether loanRefused rejects that amount against a
// limit of 1000.
struct Typed {
    const char* text;
    int64_t amount;
    bool refusedAtLimit1000;
};

inline void PrintTo(const Typed& t, std::ostream* os) {
    *os << '"' << t.text << '"';
}

class TypedLoan : public ::testing::TestWithParam<Typed> {};

// The amount is computed once and then reused for the refusal check, so a misread amount would
// show in both expectations.
TEST_P(TypedLoan, ReadsTheLeadingNumberAndRefusesNegativesAndExcess) {
    const Typed& t = GetParam();
    const int64_t amount = moneylender::typedAmount(t.text);
    EXPECT_EQ(amount, t.amount);
    EXPECT_EQ(moneylender::loanRefused(amount, 1000), t.refusedAtLimit1000);
}

// The rows expect the following. The leading number is read and its fraction is cut toward zero
// ("12.9" gives 12, "-0.5" gives 0). Exponents count ("1e3" gives 1000). Values out of range clamp
// to kMax or kMin. Text with no number gives 0. A loan is refused only when the amount is negative
// or above the limit: 1001 and -900 are refused, while 1000 and 0 are not.
INSTANTIATE_TEST_SUITE_P(Cases, TypedLoan,
                         ::testing::Values(Typed{"1000", 1000, false}, Typed{"1001", 1001, true},
                                           Typed{"12.9", 12, false}, Typed{"-900", -900, true},
                                           Typed{"-0.5", 0, false}, Typed{"0", 0, false},
                                           Typed{"", 0, false}, Typed{"lots", 0, false},
                                           Typed{"250 taels", 250, false},
                                           Typed{"1e3", 1000, false}, Typed{"1e30", kMax, true},
                                           Typed{"-1e30", kMin, true},
                                           Typed{"99999999999999999999999", kMax, true}));

// A loan adds the same amount to cash and debt, and a repayment takes it from both.
TEST(MoneylenderBooking, ChangesCashAndDebtTogetherAndSaturates) {
    App app;
    app.Zahlen(0) = 500;
    app.Zahlen(3) = 5000;
    moneylender::bookLoan(app, 1000);
    EXPECT_EQ(app.Zahlen(0), 1500);
    EXPECT_EQ(app.Zahlen(3), 6000);
    moneylender::bookRepayment(app, 300);
    EXPECT_EQ(app.Zahlen(0), 1200);
    EXPECT_EQ(app.Zahlen(3), 5700);
    // The bug lets a repayment pass the debt: it turns negative.
    app.Zahlen(0) = 300;
    app.Zahlen(3) = 100;
    moneylender::bookRepayment(app, 300);
    EXPECT_EQ(app.Zahlen(0), 0);
    EXPECT_EQ(app.Zahlen(3), -200);

    app.Zahlen(0) = 10;
    app.Zahlen(3) = kMax - 5;
    // Debt saturates instead of wrapping: (kMax - 5) + 1000000 stays at kMax. Cash simply grows,
    // 10 + 1000000 = 1000010.
    moneylender::bookLoan(app, 1000000);
    EXPECT_EQ(app.Zahlen(0), 1000010);
    EXPECT_EQ(app.Zahlen(3), kMax);
    app.Zahlen(3) = kMin + 5;
    // Going down also saturates: (kMin + 5) - 1000 stays at kMin.
    moneylender::bookRepayment(app, 1000);
    EXPECT_EQ(app.Zahlen(3), kMin);
}

}  // namespace
