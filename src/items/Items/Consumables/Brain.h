// The sticker that finds the best word that the hand and the blanks can spell, and lays it in the field.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "items/Items/Consumables/Sticker.h"
#include "match/WordLengthLevel.h"

namespace odds {

class Tile;

class Brain : public Sticker {
 public:
  struct WordOption {
    std::string_view word;  // the dictionary's own
    // Letter by letter; null where a blank has to be drawn.
    std::array<Tile*, WordLengthSettings::kLongestWord> tiles{};
    // Grows with the word's length, then with the place of its letters among the symbols: the hand's letters
    // from left to right, then the rest of the alphabet.
    uint64_t order = 0;
    int basePoints = 0;
    int baseMult = 0;
    float finalScore = 0;
  };

  std::string Description() const override { return "Automatically make highest scoring word"; }

  // Every word that the match would accept and score.
  static std::vector<WordOption> FindAllPossibleWords(const std::vector<Ref<Tile>>& hand, int blanks,
                                                      const MatchManager& match);
  // Scores each option, of which there must be one. Ties go to the lowest order.
  static const WordOption& FindHighestScoringWord(std::vector<WordOption>& options);

 private:
  void TakeEffect(MatchManager& match) override;
};

}  // namespace odds
