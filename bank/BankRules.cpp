/*
 * Reads, shows and moves the player's money for the bank sheets, with the cash in Zahlen(0) and
 * the bank balance in Zahlen(2). book() debits one figure and credits the other with saturating
 * arithmetic, and the step helpers keep an amount between 1 and a maximum.
 */
#include "bank/BankRules.h"

#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"

namespace bank {

namespace {

constexpr int64_t kCash = 0;
constexpr int64_t kBalance = 2;

}  // namespace

int64_t available(const App& app, Direction direction) {
    // Deposit reads the cash; any other direction reads the balance.
    return app.Zahlen(direction == Direction::Deposit ? kCash : kBalance);
}

std::string amountText(int64_t available, int64_t amount) {
    const std::string withMoney =
        texts::fillPlaceholder(GeldTexte::OfAvailableText(), "#Zahlen", available);
    return texts::fillPlaceholder(withMoney, "#Value", amount);
}

void book(App& app, Direction direction, int64_t amount) {
    if (direction == Direction::Deposit) {
        // A deposit of 300 with cash 1000 and balance 50 leaves cash 700 and balance 350.
        app.Zahlen(kCash) = sat::sub(app.Zahlen(kCash), amount);
        app.Zahlen(kBalance) = sat::add(app.Zahlen(kBalance), amount);
    } else {
        app.Zahlen(kCash) = sat::add(app.Zahlen(kCash), amount);
        app.Zahlen(kBalance) = sat::sub(app.Zahlen(kBalance), amount);
    }
}

std::optional<int64_t> stepDown(int64_t value) {
    // 2 steps down to 1; 1 or less gives no value.
    if (value > 1) return value - 1;
    return std::nullopt;
}

std::optional<int64_t> stepUp(int64_t value, int64_t maximum) {
    // With a maximum of 5, the value 4 gives 5 and the value 5 gives no value.
    if (value < maximum) return value + 1;
    return std::nullopt;
}

}  // namespace bank
