/*
 * Holds the score targets of a run and the cuts that some tiers make to a new game's limits.
 * OnGameCreate passes the live fields of the GameManager by reference to the tier's TightenLimits,
 * which does nothing unless the tier overrides it. The cuts are taken from whatever the fields
 * hold at that moment, so a second call for the same game would cut again.
 */
#include "items/Difficulty.h"

#include <algorithm>

#include "match/GameManager.h"

namespace odds {

// After the start cell, one line for each board, ending with its boss.
// clang-format off
const TargetSchedule IDifficulty::RoundTargetSchedule1{0,
       100,    300,    500,   1000,   2000,   3600,
      3000,   4000,   6000,   9000,  12000,  14000,
     13000,  20000,  25000,  30000,  35000,  40000,
     39000,  45000,  55000,  60000,  75000, 100000};
// Starts with the same three targets as the first schedule, then climbs faster: 1100 against 1000
// at distance 4, and 200000 against 100000 at distance 24.
const TargetSchedule IDifficulty::RoundTargetSchedule2{0,
       100,    300,    500,   1100,   2400,   4500,
      3875,   5500,   8250,  12750,  17500,  21000,
     20000,  32000,  40000,  50000,  60000,  70000,
     68000,  82500, 100000, 115000, 140000, 200000};
const TargetSchedule IDifficulty::RoundTargetSchedule3{0,
       100,    300,    500,   1250,   3250,   5400,
      4750,   6666,  10500,  16500,  23000,  28000,
     27000,  46000,  62500,  80000,  99000, 120000,
    123500, 150000, 192500, 220000, 287500, 400000};
// clang-format on

std::string NameOf(DifficultyTier tier) {
  switch (tier) {
    case DifficultyTier::Novice: return "Novice";
    case DifficultyTier::Adept: return "Adept";
    case DifficultyTier::Scholar: return "Scholar";
    case DifficultyTier::Expert: return "Expert";
    case DifficultyTier::Genius: return "Genius";
  }
  // A number outside the enum, such as 7, comes out as "7".
  return std::to_string(static_cast<int>(tier));
}

void IDifficulty::OnGameCreate() const {
  GameManager& game = GameManager::Instance();
  TightenLimits(game.maxWords, game.MaxBlanks);
}

// Never goes below one word: 4 becomes 3, but 1 stays 1.
void AdeptDifficulty::TightenLimits(int& words, int&) const { words = std::max(1, words - 1); }

// Blanks may run out entirely, so the floor here is 0.
void ExpertDifficulty::TightenLimits(int&, int& blanks) const { blanks = std::max(0, blanks - 1); }

}  // namespace odds
