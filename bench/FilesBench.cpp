#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "files/ProgramFolders.h"
#include "files/SavedGameFiles.h"
#include "platform/core/Random.h"
#include "support/HeadlessPlayer.h"
#include "texts/Localization.h"

namespace {

// A game of a few months in a data folder of its own, with its slot folder made.
struct SavedGameBench {
    SavedGameBench() : player(app, 5) {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        texts::setActiveLanguage("english");
        platform::random().seed(1860);
        player.start();
        for (int month = 0; month < 6; ++month) player.playMonth();
        app.Programmstart = true;
        app.CheckFoldersExternal();
        app.Programmstart = false;
        app.AboutToSaveaGame = true;
        app.SelectedSlot = 2;
        app.PathtoSavedGmsVar = 0;
    }
    QTemporaryDir home;
    App app;
    quendal_test::HeadlessPlayer player;
};

// One slot save: the writer's repairs, the 26 lines, the atomic replacement.
void SaveGame(benchmark::State& state) {
    SavedGameBench bench;
    for (auto _ : state) bench.app.FileSaveMethod();
    state.counters["messages"] = static_cast<double>(bench.player.messages);
}
BENCHMARK(SaveGame)->Unit(benchmark::kMicrosecond);

// One slot load: the bounded read, the record, applying it, the refresh and the month.
void LoadGame(benchmark::State& state) {
    SavedGameBench bench;
    bench.app.FileSaveMethod();
    for (auto _ : state) {
        bench.app.FileOpenMethod();
        benchmark::DoNotOptimize(bench.app.Zahlen(0));
    }
}
BENCHMARK(LoadGame)->Unit(benchmark::kMicrosecond);

// Refusing a sparse file of 20 GB without line ends: only the bound of the lines is
// read, never the file to its end (which took half a minute on the interface's thread).
void RefuseHugeFileWithoutLineEnds(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "huge.qdl";
    std::ofstream(file) << "#1860";
    std::filesystem::resize_file(file, std::uintmax_t{20} << 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(files::readSavedGameFile(file, files::Reading::Open).outcome);
}
BENCHMARK(RefuseHugeFileWithoutLineEnds)->Unit(benchmark::kMicrosecond);

}  // namespace
