/*
 * Computes the moneylender's limits and typed amounts from plain figures, and books loans and
 * repayments on App's Zahlen(0) (cash) and Zahlen(3) (debt). Both bookings change the two figures
 * by the same amount with saturating arithmetic.
 */
#include "moneylender/MoneylenderRules.h"

#include <algorithm>

#include "engine/App.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"

namespace moneylender {

int64_t borrowingLimit(int64_t cash) {
    if (cash <= 0) return 0;
    // Compared before doubling, so that a fortune cannot overflow.
    if (cash > kLoanCap / 2) return kLoanCap;
    // Cash is at most kLoanCap / 2 (500000) here, so doubling stays within kLoanCap: 300000 gives
    // 600000.
    return cash * 2;
}

int64_t repayMaximum(int64_t cash, int64_t debt, bool moneyLenderBug) {
    if (cash <= 0) return 0;
    // With the bug on, the debt is ignored: cash 500 and debt 100 give 500, and a repayment of 500
    // leaves a debt of -400.
    if (moneyLenderBug) return cash;
    if (debt < 1) return 0;
    // With the bug off, cash 500 and debt 120 give 120.
    return std::min(cash, debt);
}

int64_t typedAmount(std::string_view text) {
    return platform::leadingNumber(text);
}

void bookLoan(App& app, int64_t amount) {
    app.Zahlen(0) = sat::add(app.Zahlen(0), amount);
    app.Zahlen(3) = sat::add(app.Zahlen(3), amount);
}

void bookRepayment(App& app, int64_t amount) {
    app.Zahlen(0) = sat::sub(app.Zahlen(0), amount);
    app.Zahlen(3) = sat::sub(app.Zahlen(3), amount);
}

}  // namespace moneylender
