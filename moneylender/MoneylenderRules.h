#pragma once

#include <cstdint>
#include <string_view>

class App;

// What the moneylender lends and takes back. Pure figures and the two bookings, shared
// by every sheet that borrows or repays; no widgets.
namespace moneylender {

// Elder Morrek never lends more than this in one go.
inline constexpr int64_t kLoanCap = 1000000;

// Twice the cash, at most kLoanCap; nothing without cash. Never overflows.
int64_t borrowingLimit(int64_t cash);

// The most that may be repaid, or 0 when nothing may: with the money lender bug on,
// all the cash whatever the debt (so the debt may turn negative); with it off, the
// smaller of cash and debt. Nothing without cash, and with the bug off nothing
// without a debt of at least 1.
int64_t repayMaximum(int64_t cash, int64_t debt, bool moneyLenderBug);

// A typed amount: the leading number of the text, truncated and saturated; a text
// that does not start with a number is 0.
int64_t typedAmount(std::string_view text);

// Elder Morrek refuses a negative loan as firmly as one above the limit.
constexpr bool loanRefused(int64_t amount, int64_t limit) {
    return amount < 0 || amount > limit;
}

// The bookings change cash first, then the debt, by the same amount (saturating).
void bookLoan(App& app, int64_t amount);
void bookRepayment(App& app, int64_t amount);

}  // namespace moneylender
