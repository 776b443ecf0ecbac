/*
 * Raises the level of words of one length, then shows the change in a modal whose tween is handed
 * back as the item's effect.
 */
#include "items/Items/Consumables/BallItem.h"

#include "engine/platform/Log.h"
#include "items/PoolBallUpgradeModal.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/WordLengthLevel.h"
#include "words/ExtensionMethods.h"

namespace odds {

std::string BallItem::Description() const {
  return fmt::format("Upgrades the level of {}-letter words", BallNumber);
}

Tween BallItem::ApplyEffect(MatchManager& match) {
  GameManager& game = GameManager::Instance();
  // A length without an entry changes nothing, yet the ball is still spent, since Item::Use has
  // marked it used before calling this.
  if (!game.WordLengthLevels.contains(BallNumber)) {
    Log::Error("No {}-letter words found", BallNumber);
    return NoopTween();
  }
  WordLengthLevel& now = game.WordLengthLevels.at(BallNumber);
  // A copy, because LevelUp changes the entry through the reference and the modal needs the old
  // figures too.
  const WordLengthLevel before = now;
  now.LevelUp();
  Log::Info("{}-letter words upgraded to level {}", BallNumber, now.level);
  ++game.BallUseCount;
  if (match.InMatch) match.RefreshPreview();
  return PoolBallUpgradeModal::Instance().Show(BallNumber, before.level, now.level, before.Points(),
                                               before.Multiplier(), now.Points(), now.Multiplier());
}

}  // namespace odds
