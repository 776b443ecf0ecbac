/*
 * Gives the game one more blank for as long as a shiny item is active.
 */
#include "items/Edition.h"

#include "match/GameManager.h"

namespace odds {

void ShinyEdition::OnActivate(ItemData&) { ++GameManager::Instance().MaxBlanks; }

void ShinyEdition::OnDeactivate(ItemData&) {
  // The game may already be gone, and then there is no limit to lower.
  if (GameManager* game = GameManager::TryGetInstance()) --game->MaxBlanks;
}

}  // namespace odds
