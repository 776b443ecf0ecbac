// Reading the saved files takes time in proportion to their size, however many tiles or wins they list.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/platform/Files.h"
#include "run/MacroSaveManager.h"
#include "support/Table.h"

namespace odds {
namespace {

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each is timed once: the largest take seconds where it goes wrong.
void Sizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(1'000)->Arg(3'000)->Arg(10'000)->Arg(30'000)->UseManualTime()->Iterations(1)->Unit(
      benchmark::kSecond);
}

// From the launch to the board, through Play and Start under Continue, for a run that holds this many tiles.
void ContinueARunOfTiles(benchmark::State& state) {
  Table table;
  const auto tiles = static_cast<size_t>(state.range(0));
  table.StartRun([tiles](SaveData& save) {
    save.TileStates.assign(tiles, {.Letter = 'e', .Points = 1, .Location = TileLocation::Bag});
  });
  for (auto _ : state) {
    // The old world's end is not part of it.
    auto start = std::chrono::steady_clock::now();
    table.QuitAndContinue([&start] { start = std::chrono::steady_clock::now(); });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["tiles"] = static_cast<double>(Table::Match().BagSize());
}
BENCHMARK(ContinueARunOfTiles)->Apply(Sizes);

// The launch reads the wins; the title screen asks which trays and tiers they open.
void LaunchWithWins(benchmark::State& state) {
  Table table;
  table.Launch();
  MacroSaveData wins;
  for (int64_t i = 0; i < state.range(0); ++i) {
    wins.Completions.push_back({fmt::format("Tray {}", i), DifficultyTier::Novice, true});
  }
  Files::Replace(MacroSaveData::SavePath(), wins.ToJson());
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] { table.game->Relaunch(); }));
  }
  state.counters["wins"] =
      static_cast<double>(MacroSaveManager::Instance().CurrentMacroData().Completions.size());
}
BENCHMARK(LaunchWithWins)->Apply(Sizes);

}  // namespace
}  // namespace odds
