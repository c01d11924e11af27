#pragma once

#include <cstdint>

#include "platform/core/CheckedArray.h"

// How much of each good a purchase may still take, so that the whole purchase never
// costs more than the cash nor fills more than the free room. Pure figures, shared by
// the purchase sheets.
namespace buy {

using Goods = platform::CheckedArray<int64_t, 4>;

// What the cash buys at the price: integer division; nothing for a price below 1 or
// no cash.
int64_t cashCap(int64_t cash, int64_t price);

// Free room as the sheets count it: a negative room (an overloaded hold, a warehouse
// over its size) is none.
int64_t usableRoom(int64_t room);

// The most of good j that fits beside the other goods' amounts: the cash less the
// other goods' costs, divided by j's price, and the room less the other goods'
// amounts, whichever is smaller, and never below 0.
int64_t limitFor(int64_t j, int64_t cash, int64_t room, const Goods& prices, const Goods& amounts);

// limitFor() of every good.
Goods limits(int64_t cash, int64_t room, const Goods& prices, const Goods& amounts);

// The amounts cut to their limits in goods order 0 to 3, for a new room: each good is
// held to what is left beside the others as they stand after the earlier cuts.
Goods cutToLimits(int64_t cash, int64_t room, const Goods& prices, Goods amounts);

}  // namespace buy
