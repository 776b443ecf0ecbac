/*
 * Rebuilds the list from the game manager's current levels, one prefab instance for each entry.
 */
#include "menus/ReferenceScreenContent.h"

#include "match/GameManager.h"
#include "match/WordLengthInfoUI.h"

namespace odds {

void ReferenceScreenContent::PopulateWordLengthInfo() {
  // Without this, each showing would add another set of rows after the old ones.
  contentParent->DestroyChildrenNow();
  for (const auto& [length, word] : GameManager::Instance().WordLengthLevels) {
    Instantiate(wordLengthInfoPrefab, contentParent)
        .SetInfo(length, word.level, word.Points(), word.Multiplier());
  }
}

}  // namespace odds
