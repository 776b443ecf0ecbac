// What each knick-knack costs the blank chooser with eight blanks: this is how the five costliest are known.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "match/TileGroup.h"
#include "scenes/ItemTables.h"
#include "support/Table.h"

namespace odds {
namespace {

void EightBlanksWith(benchmark::State& state) {
  const std::string& name = KnickKnackTable()[state.range()].Name;
  state.SetLabel(name);
  Table table;
  table.StartMatch();
  table.Grant(name);
  // A long run's words, every other one played again.
  for (int i = 0; i < 60; ++i) Table::Match().WordPlayedCount[fmt::format("word{:04}", i)] = 1 + i % 2;

  const std::vector<TileData> row(8, TileData::Of(' '));
  for (auto _ : state) benchmark::DoNotOptimize(TileGroup(row));
}
BENCHMARK(EightBlanksWith)->DenseRange(0, static_cast<int>(KnickKnackTable().size()) - 1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace odds
