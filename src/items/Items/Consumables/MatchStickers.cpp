/*
 * Short effects on the match or on the player's money, each finished within a single call.
 */
#include "items/Items/Consumables/MatchStickers.h"

#include "engine/Random.h"
#include "engine/platform/Log.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"

namespace odds {

std::string Chili::Description() const { return fmt::format("+{} mult for your next word", Mult); }

void Chili::TakeEffect(MatchManager& match) { match.AddTemporaryMult(Mult); }

void Eraser::TakeEffect(MatchManager& match) { match.AddBlanks(1); }

void Coin::TakeEffect(MatchManager&) {
  if (Random::Value() >= 0.5f) return Log::Info("Coin flip failed! Money stays the same.");
  GameManager& game = GameManager::Instance();
  const int before = game.Money;
  // Adding the whole balance doubles it: 8 becomes 16.
  game.ModMoney(before);
  Log::Info("Coin flip success! Money doubled from {} to {}", before, game.Money);
}

bool Sword::IsUsable() const {
  // The order matters: the match manager is asked for its boss only once a match is known to be
  // running.
  return Item::IsUsable() && IsMatchRunning() && MatchManager::Instance().CurrentBoss;
}

void Sword::TakeEffect(MatchManager& match) {
  if (match.CurrentBoss) match.DisableBoss();
}

}  // namespace odds
