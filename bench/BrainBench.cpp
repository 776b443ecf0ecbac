// Brain's budget: with seven tiles and three blanks it chooses its word within 16 ms.

#include <benchmark/benchmark.h>

#include "items/Enhancement.h"
#include "items/Items/Consumables/Brain.h"
#include "support/Table.h"

namespace odds {
namespace {

using Names = std::vector<const char*>;

const Names kPassives{"Salt", "Joker", "Easel", "Watermelon", "Crystal Ball"};

// The commonest letters spell the most words, and each blackboard tile is one more blank.
void BrainChoosesAWord(benchmark::State& state, const Names& knickKnacks, int blackboards) {
  Table table;
  table.StartMatch();
  const std::vector<Tile*> hand = table.SetHand("naeirst");
  for (int i = 0; i < blackboards; ++i) hand[i]->Enhance(EnhancementType::Blackboard);
  for (const char* name : knickKnacks) table.Grant(name);
  const MatchManager& match = Table::Match();

  for (auto _ : state) {
    auto options = Brain::FindAllPossibleWords(match.tray->OrderedContents(), 3, match);
    benchmark::DoNotOptimize(Brain::FindHighestScoringWord(options));
    state.counters["words"] = static_cast<double>(options.size());
  }
}
BENCHMARK_CAPTURE(BrainChoosesAWord, Alone, {}, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrainChoosesAWord, FivePassives, kPassives, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrainChoosesAWord, TwoBlackboards, kPassives, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrainChoosesAWord, AllBlackboards, kPassives, 7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace odds
