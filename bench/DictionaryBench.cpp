// The dictionary's budgets: both lists load within 150 ms and 40 MB, and the pattern search for
// eight blanks takes at most 3 ms.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/platform/Files.h"
#include "words/Lexicon.h"

namespace odds {
namespace {

Lexicon LoadLists() {
  const std::filesystem::path assets = ODDS_ASSET_DIR;
  return {Files::Read(assets / "advanced-dictionary.txt"), Files::Read(assets / "dictionary.txt")};
}

double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void LoadDictionary(benchmark::State& state) {
  for (auto _ : state) {
    const double before = HeapMegabytes();
    const Lexicon lexicon = LoadLists();
    state.counters["MB"] = HeapMegabytes() - before;
    state.counters["words"] = static_cast<double>(lexicon.WordTrie().Values().size());
  }
}
BENCHMARK(LoadDictionary)->Unit(benchmark::kMillisecond);

void FindEightBlanks(benchmark::State& state) {
  const Lexicon lexicon = LoadLists();
  for (auto _ : state) {
    state.counters["found"] = static_cast<double>(lexicon.FindWithWildcard("        ").size());
  }
}
BENCHMARK(FindEightBlanks)->Unit(benchmark::kMillisecond);

// As the blank chooser searches: reading each entry where it lies.
void VisitEightBlanks(benchmark::State& state) {
  const Lexicon lexicon = LoadLists();
  for (auto _ : state) {
    int nouns = 0;
    lexicon.VisitWithWildcard("        ", [&nouns](const Definition& entry) { nouns += entry.IsNoun(); });
    state.counters["nouns"] = nouns;
  }
}
BENCHMARK(VisitEightBlanks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace odds
