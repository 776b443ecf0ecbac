// Brain's budget: with seven tiles and three blanks it chooses its word within 16 ms.

#include <benchmark/benchmark.h>

#include "items/Items/Consumables/Brain.h"
#include "support/Table.h"

namespace odds {
namespace {

// The commonest letters spell the most words, and every passive knick-knack is asked about each of them.
void BrainChoosesAWord(benchmark::State& state, std::vector<const char*> knickKnacks) {
  Table table;
  table.StartMatch();
  table.SetHand("aeinrst");
  for (const char* name : knickKnacks) table.Grant(name);
  const MatchManager& match = Table::Match();

  for (auto _ : state) {
    auto options = Brain::FindAllPossibleWords(match.tray->OrderedContents(), 3, match);
    benchmark::DoNotOptimize(Brain::FindHighestScoringWord(options));
    state.counters["words"] = static_cast<double>(options.size());
  }
}
BENCHMARK_CAPTURE(BrainChoosesAWord, Alone, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrainChoosesAWord, FivePassives, {"Salt", "Joker", "Easel", "Watermelon", "Crystal Ball"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace odds
