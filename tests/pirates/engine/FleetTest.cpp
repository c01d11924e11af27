// The fleet picture's slots and drawing order, and the attacker display: title,
// ship-count line and "+" marker.

#include <utility>

#include "EncounterTest.h"
#include "pirates/engine/Fleet.h"

namespace {

using Piratenmodul::fleetPicture;
using Piratenmodul::Pir_BildPosH;
using Piratenmodul::Pir_BildPosV;
using pirates_test::EncounterTest;
using Slot = std::pair<int64_t, int64_t>;

// Gathers slots 1 to 36 in order. Slot 0 is left out because the layouts do not use it.
std::vector<Slot> slotPositions() {
    std::vector<Slot> all;
    for (int64_t k = 1; k <= 36; ++k) all.emplace_back(Pir_BildPosH(k), Pir_BildPosV(k));
    return all;
}

TEST_F(EncounterTest, TheSmallWindowFillsItsThirtySixSlotsRowByRow) {
    // A sentinel that shows slot 0 is left untouched.
    Pir_BildPosH(0) = -1;
    Piratenmodul::SetBildPosMethod(0);
    // Rows of six. Slots 1–18 (the front ships) sit at columns 37–332 and tops 142/192/243. Slots
    // 19–36 (the rear ships) sit at shifted columns 71–361 and slightly higher tops 131/183/232.
    const std::vector<Slot> expected = {
        {37, 142}, {96, 142},  {155, 142}, {215, 142}, {271, 142}, {332, 142},
        {37, 192}, {96, 192},  {155, 192}, {215, 192}, {271, 192}, {332, 192},
        {37, 243}, {96, 243},  {155, 243}, {215, 243}, {271, 243}, {332, 243},
        {71, 131}, {131, 131}, {191, 131}, {251, 131}, {306, 131}, {361, 131},
        {71, 183}, {131, 183}, {191, 183}, {251, 183}, {306, 183}, {361, 183},
        {71, 232}, {131, 232}, {191, 232}, {251, 232}, {306, 232}, {361, 232}};
    EXPECT_EQ(slotPositions(), expected);
    EXPECT_EQ(Pir_BildPosH(0), -1);  // slot 0 is never written
}

TEST_F(EncounterTest, EachLayoutWritesEverySlotAnew) {
    struct Case {
        int64_t size;
        Slot slot1, slot7, slot13, slot18, slot19, slot24, slot31, slot36;
    };
    // The order 1, 2, 0 shows that switching back to the small layout restores its positions after
    // the larger layouts have overwritten them.
    for (const Case& c : {
             Case{1,
                  {37, 203},
                  {37, 275},
                  {37, 347},
                  {442, 347},
                  {83, 185},
                  {485, 185},
                  {83, 324},
                  {485, 324}},
             Case{2,
                  {37, 251},
                  {37, 348},
                  {37, 443},
                  {607, 443},
                  {104, 224},
                  {650, 224},
                  {104, 410},
                  {650, 410}},
             Case{0,
                  {37, 142},
                  {37, 192},
                  {37, 243},
                  {332, 243},
                  {71, 131},
                  {361, 131},
                  {71, 232},
                  {361, 232}},
         }) {
        Piratenmodul::SetBildPosMethod(c.size);
        const auto at = [](int64_t k) { return Slot{Pir_BildPosH(k), Pir_BildPosV(k)}; };
        EXPECT_EQ(at(1), c.slot1) << c.size;
        EXPECT_EQ(at(7), c.slot7) << c.size;
        EXPECT_EQ(at(13), c.slot13) << c.size;
        EXPECT_EQ(at(18), c.slot18) << c.size;
        EXPECT_EQ(at(19), c.slot19) << c.size;
        EXPECT_EQ(at(24), c.slot24) << c.size;
        EXPECT_EQ(at(31), c.slot31) << c.size;
        EXPECT_EQ(at(36), c.slot36) << c.size;
    }
    // Only layouts 0 to 2 exist. Size 3 throws instead of keeping the previous slots.
    EXPECT_THROW(Piratenmodul::SetBildPosMethod(3), platform::OutOfBoundsException);
}

// Each layout pairs its own sea picture with larger front and rear ship pictures as the window
// grows.
TEST_F(EncounterTest, TheLayoutsNameTheirPicturesAndSea) {
    const auto& small = Piratenmodul::fleetLayout(0);
    EXPECT_STREQ(small.seaPicture, "blue640");
    EXPECT_EQ(std::pair(small.seaLeft, small.seaTop), std::pair(int64_t{22}, int64_t{126}));
    EXPECT_STREQ(small.frontPicture, "Piraten100");
    EXPECT_STREQ(small.rearPicture, "Piraten75");
    const auto& middle = Piratenmodul::fleetLayout(1);
    EXPECT_STREQ(middle.seaPicture, "blue1024");
    EXPECT_EQ(middle.seaTop, 180);
    EXPECT_STREQ(middle.frontPicture, "Piraten200");
    EXPECT_STREQ(middle.rearPicture, "Piraten175");
    const auto& large = Piratenmodul::fleetLayout(2);
    EXPECT_STREQ(large.seaPicture, "blue1600");
    EXPECT_EQ(large.seaTop, 191);
    EXPECT_STREQ(large.frontPicture, "Piraten300");
    EXPECT_STREQ(large.rearPicture, "Piraten275");
}

// Which slots are drawn, in which order, with which picture, for each count: rear
// ships first so the front ones cover them, never more than 36.
TEST_F(EncounterTest, TheFleetPictureDrawsRearShipsFirstAndAtMostThirtySix) {
    // Uses the small layout, so drawn positions can be compared with the slot arrays.
    Piratenmodul::SetBildPosMethod(0);
    const auto range = [](int64_t from, int64_t to) {
        std::vector<int64_t> r;
        for (int64_t k = from; k <= to; ++k) r.push_back(k);
        return r;
    };
    const auto join = [](std::vector<int64_t> a, const std::vector<int64_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A count of 0 or less draws nothing, and 1 to 18 fill the front slots. 19 draws rear slot 19
    // first and then front slots 1–18. From 36 up the picture stays at 36 ships, rear first.
    const std::vector<std::pair<int64_t, std::vector<int64_t>>> cases = {
        {-2, {}},
        {0, {}},
        {1, {1}},
        {18, range(1, 18)},
        {19, join({19}, range(1, 18))},
        {36, join(range(19, 36), range(1, 18))},
        {37, join(range(19, 36), range(1, 18))},
        {48, join(range(19, 36), range(1, 18))},
        {60, join(range(19, 36), range(1, 18))},
    };
    for (const auto& [n, expected] : cases) {
        std::vector<int64_t> drawn;
        for (const auto& ship : fleetPicture(n)) {
            drawn.push_back(ship.slot);
            // A ship is a front ship exactly when its slot is 1–18. Its position is read from the
            // current slot arrays.
            EXPECT_EQ(ship.front, ship.slot <= 18) << n;
            EXPECT_EQ(ship.left, Pir_BildPosH(ship.slot));
            EXPECT_EQ(ship.top, Pir_BildPosV(ship.slot));
        }
        EXPECT_EQ(drawn, expected) << n;
        // The "+" marker stands for ships beyond the 36 drawn ones.
        EXPECT_EQ(Piratenmodul::plusMarkerShown(n), n > 36) << n;
    }
    const auto one = fleetPicture(1);
    ASSERT_EQ(one.size(), 1u);
    // A single ship sits in slot 1 of the small layout.
    EXPECT_EQ(std::pair(one[0].left, one[0].top), std::pair(int64_t{37}, int64_t{142}));
}

struct DisplayCase {
    int64_t count;
    bool fleet;
    const char* title;
    const char* line;
    bool plus;
};

class AttackerDisplay : public EncounterTest, public ::testing::WithParamInterface<DisplayCase> {};

// The window double records each display write, so the order title, count line, marker is checked.
// The display must not change the count.
TEST_P(AttackerDisplay, WritesTitleLineAndMarkerInThisOrder) {
    const DisplayCase& c = GetParam();
    openOn(3);
    std::vector<std::string> steps;
    window.onStep = [&](const std::string& step) { steps.push_back(step); };
    app.NumberOfPirates = c.count;
    app.SarokinsPiraten = c.fleet;
    Piratenmodul::PiratenAnzahlMeldung();
    EXPECT_EQ(window.title, c.title);
    EXPECT_EQ(window.piratentext[0], c.line);
    EXPECT_EQ(window.plus, c.plus);
    EXPECT_EQ(steps, (std::vector<std::string>{"title", "Piratentext", "PlusLabel"}));
    EXPECT_EQ(app.NumberOfPirates, c.count);
}

// The count line uses "One ship" for a single attacker. Sarokin's title always puts the number in,
// so one ship reads "1 ships".
INSTANTIATE_TEST_SUITE_P(
    Counts, AttackerDisplay,
    ::testing::Values(
        DisplayCase{1, false, "Pirates, Quendal!", "One ship attacks, Quendal!", false},
        DisplayCase{2, false, "Pirates, Quendal!", "2 ships attacking, Quendal!", false},
        DisplayCase{36, false, "Pirates, Quendal!", "36 ships attacking, Quendal!", false},
        DisplayCase{37, false, "Pirates, Quendal!", "37 ships attacking, Quendal!", true},
        // The marker follows the 36 slots at every display, at 42 as at 43.
        DisplayCase{42, false, "Pirates, Quendal!", "42 ships attacking, Quendal!", true},
        DisplayCase{60, false, "Pirates, Quendal!", "60 ships attacking, Quendal!", true},
        DisplayCase{5, true, "5 ships of Sarokin's pirate fleet, Quendal!",
                    "5 ships of Sarokin's pirate fleet, Quendal!", false},
        DisplayCase{1, true, "1 ships of Sarokin's pirate fleet, Quendal!",
                    "One ship of Sarokin's pirate fleet, Quendal!", false}));

// With no attackers left, the title, line and marker keep what the opening on 40 showed.
TEST_F(EncounterTest, NoAttackerLeftLeavesTheDisplayAsItWas) {
    openOn(40);
    for (int64_t n : {0, -3}) {
        app.NumberOfPirates = n;
        Piratenmodul::PiratenAnzahlMeldung();
        EXPECT_EQ(window.title, "Pirates, Quendal!");
        EXPECT_EQ(window.piratentext[0], "40 ships attacking, Quendal!");
        EXPECT_TRUE(window.plus);
    }
}

// The opening itself sets the marker, off at 36 and on at 37.
TEST_F(EncounterTest, TheOpeningShowsTheMarkerBeyondThirtySixShips) {
    openOn(36);
    EXPECT_FALSE(window.plus);
    quendal_test::EncounterWindowDouble second(0);
    app.NumberOfPirates = 37;
    second.open();
    EXPECT_TRUE(second.plus);
    EXPECT_EQ(second.piratentext[0], "37 ships attacking, Quendal!");
}

// A fight that sinks ships takes the marker away only once 36 slots hold them all;
// the next paint then leaves the sunk ships' rear slots empty.
TEST_F(EncounterTest, AFightMovesTheMarkerWithTheCount) {
    using pirates_test::digit;
    // One miss, no gun lost and no summons, so only the fight changes the count.
    const std::vector<double> volley = {0.0, digit(0), digit(0), digit(0)};
    struct Case {
        int64_t guns;
        double shots;  // the draw for the number of shots
        int64_t sunk;
        bool plus;
    };
    // Starting from 40 attackers, sinking 2 leaves 38 and the marker stays. Sinking 10 leaves 30,
    // so the marker goes and 30 ships are drawn.
    for (const Case& c : {Case{10, 0.15, 2, true}, Case{48, 0.24, 10, false}}) {
        quendal_test::EncounterWindowDouble w(0);
        app.Zahlen(1) = c.guns;
        app.NumberOfPirates = 40;
        w.open();
        ASSERT_TRUE(w.plus);
        std::vector<double> draws{c.shots};
        draws.insert(draws.end(), static_cast<std::size_t>(c.sunk), digit(7));
        draws.push_back(digit(5));  // nobody flees
        draws.insert(draws.end(), volley.begin(), volley.end());
        script(draws);
        // Button 0 starts the fight. Every scripted draw must be used, which shows the shots,
        // sinks, flight roll and volley all ran.
        w.press(0);
        EXPECT_EQ(scriptedLeft(), 0u);
        EXPECT_EQ(app.NumberOfPirates, 40 - c.sunk);
        EXPECT_EQ(w.plus, c.plus) << c.sunk;
        EXPECT_EQ(w.piratentext[0], std::to_string(40 - c.sunk) + " ships attacking, Quendal!");
        // At least one repaint per sunk ship.
        EXPECT_GE(w.repaints, c.sunk);
        const auto picture = fleetPicture(app.NumberOfPirates);
        EXPECT_EQ(picture.size(), static_cast<std::size_t>(c.plus ? 36 : 30));
    }
}

}  // namespace
