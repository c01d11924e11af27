/*
 * Checks a game at rest against fixed rules and returns one message per broken rule, naming the
 * values involved. A local collector keeps the message of each failed check, and brokenRules runs
 * every check in a fixed order, so the messages come out in that order. A game that keeps every
 * rule gives an empty list.
 */
#include "support/GameRules.h"

#include <cstdint>

namespace quendal_test {

namespace {

class Rules {
  public:
    // The caller builds the message before the check, so it is built for rules that hold too.
    void expect(bool kept, const std::string& rule) {
        if (!kept) broken.push_back(rule);
    }
    std::vector<std::string> broken;
};

// For example, is("Month", 13) gives "Month is 13".
std::string is(const char* name, int64_t value) {
    return std::string(name) + " is " + std::to_string(value);
}

}  // namespace

std::vector<std::string> brokenRules(const App& app) {
    Rules rules;
    rules.expect(app.Month >= 1 && app.Month <= 12, is("Month", app.Month));
    rules.expect(app.AktuellerOrt >= 0 && app.AktuellerOrt <= 6,
                 is("AktuellerOrt", app.AktuellerOrt));
    rules.expect(app.AktuellerOrt == app.NeuerOrt,
                 is("AktuellerOrt", app.AktuellerOrt) + ", " + is("NeuerOrt", app.NeuerOrt));
    // Used and free warehouse room must add up to exactly 10000, for example 2500 used and 7500
    // free.
    rules.expect(app.Zahlen(4) + app.Zahlen(5) == 10000,
                 "the warehouse's used " + std::to_string(app.Zahlen(4)) + " and free " +
                     std::to_string(app.Zahlen(5)) + " are no 10000");
    rules.expect(app.ShipStatus >= 1, is("ShipStatus", app.ShipStatus));
    rules.expect(app.ShipBelegt <= app.ShipsHold,
                 is("ShipBelegt", app.ShipBelegt) + " over " + is("ShipsHold", app.ShipsHold));
    rules.expect(app.Sarokin >= 0, is("Sarokin", app.Sarokin));
    rules.expect(app.NumberOfPirates >= 0 && app.NumberOfPirates <= 48,
                 is("NumberOfPirates", app.NumberOfPirates));
    for (int64_t good = 0; good <= 3; ++good) {
        const std::string index = "(" + std::to_string(good) + ")";
        rules.expect(app.Statistik0(good) >= 0,
                     "Statistik0" + index + " is " + std::to_string(app.Statistik0(good)));
        rules.expect(app.Preise(good) >= 1,
                     "Preise" + index + " is " + std::to_string(app.Preise(good)));
        // For each good 0 to 3, the second statistic must equal the current price.
        rules.expect(app.Statistik2(good) == app.Preise(good),
                     "Statistik2" + index + " is " + std::to_string(app.Statistik2(good)) +
                         ", Preise" + index + " " + std::to_string(app.Preise(good)));
    }
    rules.expect(app.Statistik0(4) == 0, is("Statistik0(4)", app.Statistik0(4)));
    return rules.broken;
}

}  // namespace quendal_test
