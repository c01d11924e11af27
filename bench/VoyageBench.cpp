#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "platform/core/Random.h"
#include "support/HeadlessPlayer.h"
#include "texts/Localization.h"

namespace {

// Seeded headless voyages: trade in port, sail, arrive. One iteration is one
// month of play; twelve make a year.
void Voyages(benchmark::State& state) {
    texts::setActiveLanguage("english");
    platform::random().seed(1860);
    App app;
    quendal_test::HeadlessPlayer player(app, 7);
    player.start();
    for (auto _ : state) {
        player.playMonth();
        benchmark::DoNotOptimize(app.Zahlen(0));
    }
    state.counters["voyages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Voyages);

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
