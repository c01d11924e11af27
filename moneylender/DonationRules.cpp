#include "moneylender/DonationRules.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Draws.h"
#include "platform/core/Saturating.h"

namespace moneylender {

int64_t askDonation(App& app) {
    const double r = draws::fraction();  // drawn before the cash is read
    const int64_t demand = sat::fromDouble(static_cast<double>(app.Zahlen(0)) * r + 100);
    // Deep in debt the share would come out at nothing or less: he asks at least 1.
    app.SarokinWants = std::max<int64_t>(demand, 1);
    return app.SarokinWants;
}

bool donationExceedsCash(const App& app) {
    return app.Zahlen(0) < app.SarokinWants;
}

Donation payDonation(App& app, bool moneylenderPays) {
    const int64_t cash = app.Zahlen(0);
    const int64_t demand = app.SarokinWants;
    if (cash >= demand) {
        app.Zahlen(0) = sat::sub(cash, demand);
        app.Sarokin = 0;
        app.Nachricht = 2;
        app.CompradorZeigenachricht();
        return Donation::PaidFromCash;
    }
    if (!moneylenderPays) return Donation::NotEnoughCash;
    app.SarokinWants = sat::sub(demand, cash);
    app.Zahlen(0) = 0;
    app.Zahlen(3) = sat::add(app.Zahlen(3), app.SarokinWants);
    app.Sarokin = 0;
    app.aktualisieren();
    return Donation::PaidByMoneylender;
}

}  // namespace moneylender
