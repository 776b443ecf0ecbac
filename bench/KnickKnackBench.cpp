// Eight blanks with a shelf full of one knick-knack, for each of them: this is how the costliest are known.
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
  for (int i = 0; i < 5; ++i) table.Grant(name);
  // A long run's words, some of them played again.
  for (int i = 0; i < 60; ++i) Table::Match().WordPlayedCount[fmt::format("word{:04}", i)] = i % 6 == 0 ? 2 : 1;

  const std::vector<TileData> row(8, TileData::Of(' '));
  for (auto _ : state) benchmark::DoNotOptimize(TileGroup(row));
}
BENCHMARK(EightBlanksWith)
    ->DenseRange(0, static_cast<int>(KnickKnackTable().size()) - 1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace odds
