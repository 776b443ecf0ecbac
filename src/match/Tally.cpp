/*
 * Multiplies the knick-knacks' multipliers for one letter together; with none held, the factor
 * stays 1.
 */
#include "match/Tally.h"

#include "items/Item.h"

namespace odds {

float LetterFactor(std::span<const Ref<Item>> knickKnacks, char letter) {
  float factor = 1;
  for (const Item* knickKnack : knickKnacks) factor *= knickKnack->GetLetterPointMultiplier(letter);
  return factor;
}

}  // namespace odds
