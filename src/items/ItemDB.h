// Knows every item's template: rolls them at random, finds them by name, grants them and rebuilds saved ones.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "items/EditionType.h"
#include "items/ItemTemplate.h"
#include "items/RarityDistribution.h"
#include "words/Singleton.h"

namespace odds {

class ConsumableZone;
class DraggableVisual;
class PersistentZone;
struct ItemSaveState;

// Puts its weight, rounded up, in copies into a draw pool.
struct WeightedItem {
  const ItemTemplate* Item = nullptr;
  float Weight = 1;
};

class ItemDB : public Singleton<ItemDB> {
 public:
  using Names = std::vector<std::string>;

  static inline const Names PackExcludes{"Letter Pack", "Pool Ball Pack", "Sticker Pack", "Knick Knack Pack"};

  RarityDistribution BaseEnemyDropTable;
  RarityDistribution EliteEnemyDropTable;
  RarityDistribution BossDropTable;
  RarityDistribution BoardOneShopDropTable;
  RarityDistribution BoardTwoShopDropTable;
  RarityDistribution BoardThreeShopDropTable;
  RarityDistribution BoardFourShopDropTable;
  RarityDistribution LegendaryOnlyDropTable;
  RarityDistribution RareOnlyDropTable;

  std::vector<WeightedItem> KnickKnacksTable;
  std::vector<WeightedItem> ConsumablesTable;  // stickers and packs
  std::vector<WeightedItem> PoolBallsTable;
  std::vector<WeightedItem> PacksTable;

  ItemTemplates PersistentPrefabs;
  ItemTemplates ConsumablePrefabs;
  ItemTemplates PoolBallsPrefabs;
  const ItemTemplate* PoolBallPackPrefab = nullptr;
  const ItemTemplate* KnickKnackPackPrefab = nullptr;

  Ref<class PersistentZone> PersistentZone;
  Ref<class ConsumableZone> ConsumableZone;
  Prefab<DraggableVisual> ConsumableItemVisualPrefab;
  Prefab<DraggableVisual> PersistentItemVisualPrefab;
  Vec2 ItemSize{1, 1};  // of an item's collider

  EditionType DebugEditionType = EditionType::None;
  std::string DebugPersistentName;
  bool DebugGrantPersistent = false;
  std::string DebugConsumableName;
  bool DebugGrantConsumable = false;
  bool DebugBaseEnemyPersistents = false;
  bool DebugEliteEnemyPersistents = false;
  bool DebugBossPersistents = false;

  // Null when there is no such board.
  const RarityDistribution* ShopDropTable(int boardIndex) const;
  const RarityDistribution& CurrentShopDropTable() const;

  // A roll that cannot be filled returns what it has: fewer templates, or null.
  ItemTemplates RollPersistents(const RarityDistribution& table, int count);
  const ItemTemplate* RollConsumable(const Names& exclude = {});
  ItemTemplates RollConsumables(int count, const Names& exclude = {});
  ItemTemplates RollPacks(int count);
  ItemTemplates RollPoolBalls(int count, bool honorGuarantee = true);

  // Null when there is none of that name.
  const ItemTemplate* RollPersistentByName(std::string_view name) const;
  const ItemTemplate* RollConsumableByName(std::string_view name) const;
  const ItemTemplate* RollPoolBallByName(std::string_view name) const;

  // Null when the zone is full or the name unknown.
  Item* GrantItemByName(std::string_view name);
  Item* GrantConsumableItemByName(std::string_view name);
  // The item is in no zone yet.
  Item* CreateItemFromSaveState(const ItemSaveState& state) const;

  static int GetPersistentPoolIndex(RarityLevel rarity);
  void InstantiateTables();

 protected:
  void Update() override;

 private:
  const ItemTemplate* DrawPersistent(RarityLevel rarity, const ItemTemplates& drawn);
  const ItemTemplate* FindConsumableOrBall(std::string_view name) const;
  void LogDebugRoll(const RarityDistribution& table);

  // Bags, by rarity: a drawn knick-knack leaves its pool, which is refilled only once it is empty.
  std::array<ItemTemplates, 3> _poolTiers;
  ItemTemplates _consumablePool;
  ItemTemplates _packPool;
};

}  // namespace odds
