/*
 * One sticker trades the first knick-knack for a rarer one, and the other fills free consumable
 * slots with pool balls. Both draw new items from rolls of the item database and put them on its
 * shelves.
 */
#include "items/Items/Consumables/UpgradeStickers.h"

#include "engine/platform/Log.h"
#include "items/ItemDB.h"
#include "match/ConsumableZone.h"
#include "match/PersistentZone.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

Item* FirstKnickKnack() {
  for (const Ref<Item>& item : ItemDB::Instance().PersistentZone->OrderedContents()) {
    if (!item->IsConsumable) return item;
  }
  return nullptr;
}

}  // namespace

std::string Mushroom::OwnRefusal() const {
  const Item* first = FirstKnickKnack();
  if (!first) return "No knick knacks to upgrade";
  const bool isFinal = first->Rarity == RarityLevel::Legendary || first->Rarity == RarityLevel::Cursed;
  return isFinal ? "Cannot upgrade Legendary or Cursed items" : "";
}

void Mushroom::TakeEffect(MatchManager&) {
  // Asked again because the shelf may have changed; passing also guarantees that FirstKnickKnack
  // is not null below.
  if (!OwnRefusal().empty()) return;
  ItemDB& items = ItemDB::Instance();
  Item& old = *FirstKnickKnack();
  const bool isCommon = old.Rarity == RarityLevel::Common;
  const ItemTemplates rolled =
      items.RollPersistents(isCommon ? items.RareOnlyDropTable : items.LegendaryOnlyDropTable, 1);
  // Tested before the old item is destroyed, so a failed roll costs the player nothing.
  if (rolled.empty()) return Log::Error("Failed to roll a new item for upgrade");
  const ItemTemplate& better = *rolled.front();
  Log::Info("Replacing {} ({}) with {} ({})", old.Name, NameOf(old.Rarity), better.Name, NameOf(better.Rarity));

  PersistentZone& shelf = *items.PersistentZone;
  shelf.DestroyItem(old);
  Item& upgrade = Instantiate(better);
  upgrade.RollEdition();
  shelf.AddItem(upgrade);
  shelf.Defrag();
  upgrade.visual->Snap();
  upgrade.visual->Shake();
}

int PoolCue::FreeSlots() const {
  const ConsumableZone& shelf = *ItemDB::Instance().ConsumableZone;
  // With 3 slots, all taken, and the cue in one of them, this gives 3 - 3 + 1 = 1, so one ball is
  // made. If the cue is not on the shelf, the same shelf gives 0.
  return shelf.slotsToSpawn - shelf.Count() + (shelf.Contains(this) ? 1 : 0);
}

void PoolCue::TakeEffect(MatchManager&) {
  const int count = std::min(2, FreeSlots());
  if (count <= 0) return Log::Error("No open slots for pool balls");
  ItemDB& items = ItemDB::Instance();
  for (const ItemTemplate* ball : items.RollPoolBalls(count)) {
    Log::Info("Creating pool ball: {}", ball->Name);
    items.ConsumableZone->AddItem(Instantiate(*ball));
  }
}

}  // namespace odds
