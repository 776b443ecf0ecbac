/*
 * Runs the effect at once and returns a short wait as its tween; a refusal for the word being
 * scored goes before the sticker's own.
 */
#include "items/Items/Consumables/Sticker.h"

#include "match/GameManager.h"
#include "match/MatchManager.h"

namespace odds {

Tween Sticker::ApplyEffect(MatchManager& match) {
  TakeEffect(match);
  return Wait(0.1f);
}

std::string Sticker::NotUsableReason() const {
  const std::string_view wait = WaitForTheScoredWord(ReachesTheScoredWord());
  return wait.empty() ? OwnRefusal() : std::string(wait);
}

}  // namespace odds
