// The blank chooser runs on every key press: 1 ms for up to three blanks, 16 ms for eight. A frame gets 1 ms.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/draw/DrawList.h"
#include "match/TileGroup.h"
#include "support/Table.h"

namespace odds {
namespace {

using Names = std::vector<std::string>;

const Names kNone;
const Names kOrdinary{"Anchor", "Umbrella", "Easel", "Crayon", "Steak"};
const Names kCostliest{"Bass Spaces", "Treble Spaces", "Houseplant", "Boomerang", "Joker"};

void ChooseBlanks(benchmark::State& state, std::string_view letters, const Names& knickKnacks) {
  Table table;
  table.StartMatch();
  for (const std::string& name : knickKnacks) table.Grant(name);
  // Some knick-knacks look through the words of the run so far.
  for (int i = 0; i < 60; ++i) Table::Match().WordPlayedCount[fmt::format("word{:04}", i)] = i % 6 == 0 ? 2 : 1;

  std::vector<TileData> row;
  for (char letter : letters) row.push_back(TileData::Of(letter));
  for (auto _ : state) benchmark::DoNotOptimize(TileGroup(row));
}
BENCHMARK_CAPTURE(ChooseBlanks, Three, "   ", kNone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseBlanks, ThreeCostliest, "   ", kCostliest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseBlanks, ThreeInALongWord, "   ters", kCostliest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseBlanks, Eight, "        ", kNone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseBlanks, EightOrdinary, "        ", kOrdinary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseBlanks, EightCostliest, "        ", kCostliest)->Unit(benchmark::kMillisecond);

// Full shelves, and one long word after another being scored.
void BusyMatchFrame(benchmark::State& state) {
  Table table;
  table.StartMatch([](SaveData& save) { save.MaxWords = 1'000'000; });
  for (const std::string& name : kOrdinary) table.Grant(name);
  for (const char* name : {"Crown", "Chili", "5-Ball"}) table.Grant(name);
  Table::Match().DebugMult = 0;

  DrawList list;
  for (auto _ : state) {
    if (Table::Match().CanMoveTiles()) {
      state.PauseTiming();
      table.SetHand("quixotic");
      table.game->Type("quixotic");
      table.game->Press(Key::Return);
      state.ResumeTiming();
    }
    World::Current().Step(1.f / 60);
    list.Quads.clear();
    World::Current().Draw(list);
  }
}
BENCHMARK(BusyMatchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace odds
