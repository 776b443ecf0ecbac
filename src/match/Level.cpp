/*
 * Clears the tooltip between stages, tolerating scenes without a TooltipManager.
 */
#include "match/Level.h"

#include "presentation/TooltipManager.h"

namespace odds {

void Level::Setup() {
  if (TooltipManager* tooltips = TooltipManager::TryGetInstance()) tooltips->HideTooltip();
}

}  // namespace odds
