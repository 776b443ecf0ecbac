// Decides what the blanks of one row stand for, by estimating every word that fits. It runs on each key press
// and may meet tens of thousands of words, so whatever they have in common is worked out once.
#pragma once

#include <array>
#include <climits>
#include <optional>
#include <vector>

#include "match/Tally.h"
#include "match/TileGroup.h"

namespace odds {

class MatchManager;

class BlankChooser {
 public:
  explicit BlankChooser(const TileGroup& row);

  // The first word with the highest estimate; null when none is worth anything.
  const Definition* Choose();
  // The estimate of the row read as this word, which must fit it.
  uint64_t Estimate(const Definition& word);

 private:
  void LayOut(const Definition& word);
  void CountTiles(Tally& tally);
  void CountKnickKnacks(Tally& tally);
  float FactorOf(char letter);

  const TileGroup& _row;
  const MatchManager& _match;
  std::vector<Ref<Item>> _knickKnacks;
  TileGroup _reading;
  std::string _pool;            // the letters of the row that the reading has not taken yet
  std::vector<size_t> _places;  // where in the row each tile of the reading comes from
  Tally _base{.Mult = 1};
  std::array<std::optional<float>, 1 << CHAR_BIT> _letterFactors;

  struct Estimator {
    const Item* KnickKnack;
    bool ReadsLetters;
    bool WasAsked = false;
    std::optional<ScoreModification> Effect;
  };
  std::vector<Estimator> _estimators;
};

}  // namespace odds
