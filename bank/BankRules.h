#pragma once

#include <cstdint>
#include <optional>
#include <string>

class App;

// What the three bank sheets do with money, free of widgets: where an amount comes
// from, how it is booked and how it is shown. The deposit row and the withdrawal row
// of the combined sheet, and the two single sheets, are the two directions.
namespace bank {

// The row index of the combined sheet: 0 the deposit row, 1 the withdrawal row.
enum class Direction : int64_t { Deposit = 0, Withdraw = 1 };

// The money an amount in this direction comes from: the cash for a deposit, the bank
// balance for a withdrawal, read at the moment of the call.
int64_t available(const App& app, Direction direction);

// "#Value of #Zahlen available." with the money available filled in first, then the
// amount; plain decimal digits.
std::string amountText(int64_t available, int64_t amount);

// Moves the amount: a deposit debits the cash and then credits the balance, a
// withdrawal credits the cash and then debits the balance. Each figure is read just
// before it is written; sums stop at the 64-bit bounds.
void book(App& app, Direction direction, int64_t amount);

// One press on the arrows beside an amount: a unit down while above 1, a unit up while
// below the maximum; nothing (no new value) otherwise.
std::optional<int64_t> stepDown(int64_t value);
std::optional<int64_t> stepUp(int64_t value, int64_t maximum);

}  // namespace bank
