/*
 * Counts the field's tiles as blanks or letters, with each tile falling on exactly one side.
 */
#include "items/Items/Spelling.h"

#include <algorithm>

#include "items/Enhancement.h"
#include "match/MatchManager.h"
#include "match/TileZone.h"

namespace odds {

int CountBlanksInField() {
  return static_cast<int>(
      std::ranges::count_if(MatchManager::Instance().field->draggables, [](const Tile* tile) {
        return tile->IsBaseBlank() || tile->Data.Enhancement->Type() == EnhancementType::Blackboard;
      }));
}

// Taken as the remainder, so a blackboard tile is no letter, and an empty field gives 0.
int CountLettersInField() { return MatchManager::Instance().field->Count() - CountBlanksInField(); }

}  // namespace odds
