// Reading the saved files takes time in proportion to their size, however many tiles or wins they list, and so
// does ending a run of many tiles.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "run/MacroSaveManager.h"
#include "run/SaveManager.h"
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

// On the board of a run that holds as many tiles as the benchmark's argument.
void StartARunOfTiles(Table& table, const benchmark::State& state) {
  table.StartRun([tiles = static_cast<size_t>(state.range(0))](SaveData& save) {
    save.TileStates.assign(tiles, {.Letter = 'e', .Points = 1, .Location = TileLocation::Bag});
  });
}

// From the launch to the board, through Play and Start under Continue, for a run that holds this many tiles.
void ContinueARunOfTiles(benchmark::State& state) {
  Table table;
  StartARunOfTiles(table, state);
  for (auto _ : state) {
    // The old world's end is not part of it.
    auto start = std::chrono::steady_clock::now();
    table.QuitAndContinue([&start] { start = std::chrono::steady_clock::now(); });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["tiles"] = static_cast<double>(Table::Match().BagSize());
}
BENCHMARK(ContinueARunOfTiles)->Apply(Sizes);

// From the board of a run that holds this many tiles, through Menu and Main Menu to the title screen.
void CloseARunOfTiles(benchmark::State& state) {
  Table table;
  StartARunOfTiles(table, state);
  for (auto _ : state) {
    table.ClickWhenReady("MenuButton");
    table.Await("the pause page", [&] { return table.game->CanReach("MainMenuButton"); });
    table.game->Wait(1);
    // The frames of the click are timed too: each costs more with more tiles, in the game as here.
    state.SetIterationTime(SecondsOf([&] {
      table.game->Click("MainMenuButton");
      table.Await("the title screen", [] { return Scene::Name() == "MainMenu"; });
    }));
  }
}
BENCHMARK(CloseARunOfTiles)->Apply(Sizes);

// Quitting on the board of a run that holds this many tiles: the whole world ends.
void QuitARunOfTiles(benchmark::State& state) {
  Table table;
  StartARunOfTiles(table, state);
  for (auto _ : state) state.SetIterationTime(SecondsOf([&] { table.game.reset(); }));
}
BENCHMARK(QuitARunOfTiles)->Apply(Sizes);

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

// The title screen reads the saved run to show its tray and tier, and takes the wins that wait in its file.
void LaunchWithARunOfWaitingWins(benchmark::State& state) {
  Table table;
  table.StartRun([&state](SaveData& save) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      save.UnrecordedWins.push_back({fmt::format("Tray {}", i), DifficultyTier::Novice, true});
    }
  });
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] { table.game->Relaunch(); }));
  }
  state.counters["bytes"] = static_cast<double>(Files::Read(SaveManager::SavePath()).size());
}
BENCHMARK(LaunchWithARunOfWaitingWins)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace odds
