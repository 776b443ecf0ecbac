// The odds of the item rolls, and the pictures that items are drawn with.
#include "items/EditionDB.h"
#include "items/ItemDB.h"
#include "match/ConsumableZone.h"
#include "match/PersistentZone.h"
#include "presentation/ItemVisual.h"
#include "scenes/EditionMaterials.h"
#include "scenes/GameScene.h"
#include "scenes/ItemTables.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"

namespace odds {
namespace {

constexpr float kDrawingSize = 256;

// Returns the base type, so that both instances have the same signature and can be used as prefabs
// for the database.
template <class Visual>
DraggableVisual& BuildItemVisual(Object& object) {
  object.Name = "Item Visual";
  object.SetLocalScale(kItemScale);
  auto& visual = object.Add<Visual>();
  AssembleVisual(visual);
  visual.defaultScale = kItemScale;
  // Multiplied, not replaced, so that a selected item grows by the same proportion as a visual
  // whose resting scale is 1.
  visual.scaleOnSelect *= kItemScale;
  return visual;
}

void SetDropTables(ItemDB& database) {
  // Common, rare and legendary weights.
  database.BoardOneShopDropTable = {75, 23, 2};
  // From board one to board four the common weight falls from 75 to 35, while rare rises from 23
  // to 52 and legendary from 2 to 13.
  database.BoardTwoShopDropTable = {60, 35, 5};
  database.BoardThreeShopDropTable = {45, 46, 9};
  database.BoardFourShopDropTable = {35, 52, 13};
  database.RareOnlyDropTable = {0, 1, 0};
  database.LegendaryOnlyDropTable = {0, 0, 1};
  database.BaseEnemyDropTable = {75, 23, 2};
  database.EliteEnemyDropTable = {45, 46, 9};
  database.BossDropTable = {20, 55, 25};
}

// Keeps the address of the row, not a copy. The row must therefore outlive the database, and
// callers have to loop by reference.
void Enlist(const ItemTemplate& row, ItemTemplates& templates, std::vector<WeightedItem>& table) {
  templates.push_back(&row);
  table.push_back({&row, row.Weight});
}

void SetTemplates(ItemDB& database) {
  for (const ItemTemplate& row : KnickKnackTable())
    Enlist(row, database.PersistentPrefabs, database.KnickKnacksTable);
  for (const ItemTemplate& row : ConsumableTable()) {
    // Pool balls go only into their own lists. Stickers and packs share the consumable lists.
    if (row.Kind == ItemKind::PoolBall) {
      Enlist(row, database.PoolBallsPrefabs, database.PoolBallsTable);
    } else {
      Enlist(row, database.ConsumablePrefabs, database.ConsumablesTable);
    }
    // A pack is entered a second time here with the same weight, so it can be rolled among the
    // consumables or among packs alone.
    if (row.Kind == ItemKind::Pack) database.PacksTable.push_back({&row, row.Weight});
  }
  // Looked up by name, so this has to follow the loops that fill the lists, and the names must
  // match the table's rows.
  database.PoolBallPackPrefab = database.RollConsumableByName("Pool Ball Pack");
  database.KnickKnackPackPrefab = database.RollConsumableByName("Knick Knack Pack");
}

void BuildEditions(Object& root) {
  auto& editions = root.AddChild("EditionDB").Add<EditionDB>();
  editions.RadioactiveMaterial = &RadioactiveMaterial();
  editions.AntiqueMaterial = &AntiqueMaterial();
  editions.DigitalMaterial = &DigitalMaterial();
  editions.ShinyMaterial = &ShinyMaterial();
  // The weights add up to 100, so each reads as a percentage: 88 in 100 items have no edition.
  editions.Editions = {
      {EditionType::None, 88},   {EditionType::Radioactive, 5}, {EditionType::Antique, 3},
      {EditionType::Digital, 2}, {EditionType::Shiny, 2},
  };
}

}  // namespace

void BuildItemDatabase(GameScene& scene) {
  auto& database = scene.Root.AddChild("ItemDB").Add<ItemDB>();
  SetDropTables(database);
  SetTemplates(database);
  // Both shelves come from BuildItemShelves, which has to run first.
  database.PersistentZone = scene.KnickKnackShelf;
  database.ConsumableZone = scene.ConsumableShelf;
  database.PersistentItemVisualPrefab = BuildItemVisual<ItemVisual>;
  database.ConsumableItemVisualPrefab = BuildItemVisual<ConsumableItemVisual>;
  // The footprint is square and follows the scale given to the visuals, so a change to kItemScale
  // reaches both.
  database.ItemSize = Vec2(Units(kDrawingSize * kItemScale));
  BuildEditions(scene.Root);
}

}  // namespace odds
