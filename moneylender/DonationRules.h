#pragma once

#include <cstdint>

class App;

// The donation Sarokin demands for the temple of Tin Hau: the demand and its payment,
// from the cash or, for the shortfall, by Elder Morrek against the debt. No widgets.
namespace moneylender {

// Draws a fraction r, then demands cash × r + 100, truncated and saturated, but at
// least 1, and keeps the demand in App.SarokinWants.
int64_t askDonation(App& app);

// Whether the cash falls short of the demand in App.SarokinWants, so that Elder Morrek
// may be asked to make up the difference.
bool donationExceedsCash(const App& app);

enum class Donation {
    PaidFromCash,       // the cash covered the demand; the report says so
    NotEnoughCash,      // short, and Elder Morrek was not asked: nothing changes
    PaidByMoneylender,  // he paid the shortfall and added it to the debt
};

// OK on the donation sheet. Paid from cash: the cash falls by the demand, the counter
// App.Sarokin is 0 and the comprador's report gets message code 2. Short with Elder
// Morrek asked: App.SarokinWants becomes the shortfall, which the debt takes on (also
// what negative cash owes), the cash is 0, the counter 0, and the main window is
// refreshed. The cash test comes first.
Donation payDonation(App& app, bool moneylenderPays);

}  // namespace moneylender
