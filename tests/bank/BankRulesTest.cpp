/*
 * Tests the bank's pure rules on their own: the amount caption in both languages, booking an
 * amount between cash in Zahlen(0) and balance in Zahlen(2), and the arrow steps for an amount.
 * Only the booking test needs the engine fixture's app. Its sums stop at the int64 maximum.
 */
#include <gtest/gtest.h>

#include <limits>

#include "bank/BankRules.h"
#include "support/EngineFixture.h"

namespace {

using bank::Direction;

// The amount is filled in first and the money second, so amountText(500, 120) reads "120 of 500".
// Negative money and values past 32 bits come out as plain digits. The language is set back to
// English so that later tests see English texts.
TEST(BankAmountText, FillsTheMoneyAndThenTheAmountInPlainDigits) {
    texts::setActiveLanguage("english");
    EXPECT_EQ(bank::amountText(500, 120), "120 of 500 available.");
    EXPECT_EQ(bank::amountText(250, 1), "1 of 250 available.");
    EXPECT_EQ(bank::amountText(1000000, 1), "1 of 1000000 available.");
    EXPECT_EQ(bank::amountText(-50, 1), "1 of -50 available.");
    EXPECT_EQ(bank::amountText(std::numeric_limits<int64_t>::max(), 4294967301),
              "4294967301 of 9223372036854775807 available.");
    texts::setActiveLanguage("german");
    EXPECT_EQ(bank::amountText(1234, 56), "56 von 1234 verfügbar.");
    texts::setActiveLanguage("english");
}

// One row of the booking table. The After fields are the cash and balance that book must leave.
struct Booking {
    const char* what;
    Direction direction;
    int64_t cash, balance, amount;
    int64_t cashAfter, balanceAfter;
};

// 2^32 + 5, which needs more than 32 bits.
constexpr int64_t kBeyond32Bits = (int64_t{1} << 32) + 5;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

using BankBooking = quendal_test::EngineTest;

TEST_F(BankBooking, MovesTheAmountBetweenCashAndBalance) {
    const Booking bookings[] = {
        {"deposit of 120", Direction::Deposit, 500, 50, 120, 380, 170},
        {"withdrawal of 170", Direction::Withdraw, 380, 170, 170, 550, 0},
        {"all the cash", Direction::Deposit, 1, 0, 1, 0, 1},
        {"beyond 32 bits", Direction::Deposit, kBeyond32Bits, 7, kBeyond32Bits, 0,
         kBeyond32Bits + 7},
        {"beyond 32 bits back", Direction::Withdraw, 3, kBeyond32Bits, kBeyond32Bits,
         kBeyond32Bits + 3, 0},
        // Sums stop at the bound instead of wrapping into a debt.
        {"into a full account", Direction::Deposit, 10, kMax - 4, 10, 0, kMax},
        {"into full pockets", Direction::Withdraw, kMax - 4, 10, 10, kMax, 0},
    };
    // Each row sets both slots again, since the fixture's app keeps the previous row's values.
    // available must then report the cash after booking for Deposit and the balance after booking
    // for Withdraw.
    for (const Booking& b : bookings) {
        SCOPED_TRACE(b.what);
        app.Zahlen(0) = b.cash;
        app.Zahlen(2) = b.balance;
        bank::book(app, b.direction, b.amount);
        EXPECT_EQ(app.Zahlen(0), b.cashAfter);
        EXPECT_EQ(app.Zahlen(2), b.balanceAfter);
        EXPECT_EQ(bank::available(app, Direction::Deposit), b.cashAfter);
        EXPECT_EQ(bank::available(app, Direction::Withdraw), b.balanceAfter);
    }
}

// stepDown gives nothing at 1, and stepUp gives nothing at or beyond the maximum. For example, 2
// of 100 steps to 1 and 3. A maximum below the value, as in 5 of -3, still lets stepDown reach 4
// but blocks stepUp.
TEST(BankArrows, StepOneUnitWithinOneAndTheMaximum) {
    struct Step {
        int64_t value, maximum;
        std::optional<int64_t> down, up;
    };
    const Step steps[] = {
        {1, 1, std::nullopt, std::nullopt},
        {1, 100, std::nullopt, 2},
        {2, 100, 1, 3},
        {100, 100, 99, std::nullopt},
        {kMax, kMax, kMax - 1, std::nullopt},
        {5, -3, 4, std::nullopt},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.value) + " of " + std::to_string(s.maximum));
        EXPECT_EQ(bank::stepDown(s.value), s.down);
        EXPECT_EQ(bank::stepUp(s.value, s.maximum), s.up);
    }
}

}  // namespace
