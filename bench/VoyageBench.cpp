#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "platform/core/Random.h"
#include "support/HeadlessPlayer.h"
#include "texts/Localization.h"

namespace {

// A seeded game in `language`, started by the headless player.
class Game {
  public:
    Game(const char* language, uint64_t seed, uint64_t choices) : player_(app_, choices) {
        texts::setActiveLanguage(language);
        platform::random().seed(seed);
        player_.start();
    }
    App& app() { return app_; }
    quendal_test::HeadlessPlayer& player() { return player_; }

  private:
    App app_;
    quendal_test::HeadlessPlayer player_;
};

// Seeded headless voyages: trade in port, sail, arrive. One iteration is one
// month of play; twelve make a year.
void Voyages(benchmark::State& state, const char* language) {
    Game game(language, 1860, 7);
    for (auto _ : state) {
        game.player().playMonth();
        benchmark::DoNotOptimize(game.app().Zahlen(0));
    }
    state.counters["voyages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Encounters cost more than the rest of a voyage: how often the player met pirates.
    state.counters["encounters"] = benchmark::Counter(
        static_cast<double>(game.player().encounters), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(Voyages, english, "english");
BENCHMARK_CAPTURE(Voyages, german, "german");

// One refresh of the main window's model, with the figures of a game under way.
void Refresh(benchmark::State& state, const char* language) {
    Game game(language, 1860, 7);
    for (int month = 0; month < 24; ++month) game.player().playMonth();
    App& app = game.app();
    int64_t i = 0;
    for (auto _ : state) {
        // Some figures change from one refresh to the next, most stay.
        app.Zahlen(0) = 1000 + (++i & 1023);
        app.aktualisieren();
        benchmark::DoNotOptimize(app.Hauptfenster.Zahlentext(0));
    }
}
BENCHMARK_CAPTURE(Refresh, english, "english");
BENCHMARK_CAPTURE(Refresh, german, "german");

// One message of the comprador's report, of the kinds an arrival writes.
void ReportMessage(benchmark::State& state, const char* language) {
    Game game(language, 1860, 7);
    App& app = game.app();
    static constexpr int64_t kCodes[] = {4, 18, 7, 16, 22, 9, 12, 15};
    int64_t i = 0;
    for (auto _ : state) {
        ++i;
        app.NeuerOrt = i % 7;
        app.n = i & 3;
        app.PriceForNewCannon = 132 + (i & 1023);
        app.PriceForNewShip = 2102 + (i & 4095);
        app.NumberOfPirates = 2 + (i & 15);
        app.Nachricht = kCodes[i & 7];
        app.CompradorZeigenachricht();
        benchmark::DoNotOptimize(app.Hauptfenster.CompradorText);
    }
}
BENCHMARK_CAPTURE(ReportMessage, english, "english");
BENCHMARK_CAPTURE(ReportMessage, german, "german");

// A whole year of play from a fresh game.
void YearOfPlay(benchmark::State& state) {
    texts::setActiveLanguage("english");
    platform::random().seed(42);
    for (auto _ : state) {
        App app;
        quendal_test::HeadlessPlayer player(app, 3);
        player.start();
        for (int month = 0; month < 12; ++month) player.playMonth();
        benchmark::DoNotOptimize(app.NetWorth);
    }
}
BENCHMARK(YearOfPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
