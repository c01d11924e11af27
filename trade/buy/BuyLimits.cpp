/*
 * Works out the purchase limits with saturating arithmetic, so huge amounts or prices cap instead
 * of overflowing. limits() measures every good against the others as given, while cutToLimits()
 * feeds each cut into the next good's limit.
 */
#include "trade/buy/BuyLimits.h"

#include <algorithm>

#include "platform/core/Saturating.h"

namespace buy {

int64_t cashCap(int64_t cash, int64_t price) {
    if (price < 1 || cash < 1) return 0;
    return cash / price;
}

int64_t usableRoom(int64_t room) {
    return std::max<int64_t>(room, 0);
}

// With cash 100, room 10, prices {5, 10, 2, 1} and amounts {2, 3, 0, 0}, j = 1 gives other costs
// 10 and other amounts 2; by cash 90 / 10 = 9, by room 10 - 2 = 8, so the limit is 8.
int64_t limitFor(int64_t j, int64_t cash, int64_t room, const Goods& prices, const Goods& amounts) {
    int64_t otherCosts = 0;
    int64_t otherAmounts = 0;
    for (int64_t i = 0; i < Goods::size(); ++i) {
        if (i == j) continue;
        otherCosts = sat::add(otherCosts, sat::mul(amounts(i), prices(i)));
        otherAmounts = sat::add(otherAmounts, amounts(i));
    }
    const int64_t byCash = cashCap(sat::sub(cash, otherCosts), prices(j));
    const int64_t byRoom = sat::sub(usableRoom(room), otherAmounts);
    // Other goods that already exceed the cash or the room give a negative figure, which becomes
    // 0.
    return std::max<int64_t>(std::min(byCash, byRoom), 0);
}

Goods limits(int64_t cash, int64_t room, const Goods& prices, const Goods& amounts) {
    Goods result;
    for (int64_t j = 0; j < Goods::size(); ++j)
        result(j) = limitFor(j, cash, room, prices, amounts);
    return result;
}

Goods cutToLimits(int64_t cash, int64_t room, const Goods& prices, Goods amounts) {
    for (int64_t j = 0; j < Goods::size(); ++j)
        amounts(j) = std::min(amounts(j), limitFor(j, cash, room, prices, amounts));
    return amounts;
}

}  // namespace buy
