#include "engine/platform/Templates.h"
#include "presentation/TileVisual.h"
#include "presentation/VisualHandlers.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"
#include "words/WordValidator.h"

namespace odds {

void BuildTable(GameScene& scene) {
  Object& table = scene.Root.AddChild("Table");
  AddSprite(table, "Felt", "Table/Felt", {}, Layers::kTable).FillsView = true;
  SpriteRenderer& weave = AddSprite(table, "Weave", "Table/FeltWeave", {}, Layers::kTable, 1);
  weave.FillsView = true;
  weave.Tiled = true;

  scene.Root.AddChild("WordValidator").Add<WordValidator>();
  scene.Root.AddChild("VisualTiles").Add<VisualTilesHandler>();
  scene.Root.AddChild("VisualPrefabs").Add<VisualPrefabsHandler>();
  Resources::AddTemplate<DraggableVisual>(TileVisual::kTemplate, BuildTileVisual);
}

}  // namespace odds
