/*
 * Lays the felt, adds the word validator and the two visual handlers to the scene, and registers
 * the builder of a tile's picture as a template.
 */
#include "engine/platform/Templates.h"
#include "presentation/TileVisual.h"
#include "presentation/VisualHandlers.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"
#include "words/WordValidator.h"

namespace odds {

void BuildTable(GameScene& scene) {
  AddFelt(scene.Root);
  scene.Root.AddChild("WordValidator").Add<WordValidator>();
  scene.Root.AddChild("VisualTiles").Add<VisualTilesHandler>();
  scene.Root.AddChild("VisualPrefabs").Add<VisualPrefabsHandler>();
  Resources::AddTemplate<DraggableVisual>(TileVisual::kTemplate, BuildTileVisual);
}

}  // namespace odds
