/*
 * Builds the scene by passing one record through the builders. Later ones read pointers that
 * earlier ones stored, so BuildGameFlow, for one, must follow BuildHud.
 */
#include "scenes/GameScene.h"

namespace odds {

void BuildGameScene(Object& root, bool phone) {
  GameScene scene{.Root = root, .Phone = phone};
  BuildTable(scene);
  BuildHud(scene);
  BuildTooltip(scene);
  BuildItemShelves(scene);
  BuildItemDatabase(scene);
  BuildDropTargets(scene);
  BuildMatch(scene);
  BuildWinPanel(scene);
  BuildShop(scene);
  BuildRewards(scene);
  BuildEvents(scene);
  BuildBoard(scene);
  BuildPausePages(scene);
  BuildInformationPages(scene);
  BuildSummary(scene);
  BuildGameFlow(scene);
  BuildTutorial(scene);
}

}  // namespace odds
