/*
 * Draws item templates at random from weighted pools, finds them by name, and turns chosen ones
 * into items, either placed in a zone or rebuilt from a save. A knick-knack roll picks a rarity
 * first and then takes from that tier's pool, while consumables and packs have one pool each. The
 * pools are filled from the weight tables when found empty and outlive the call, so one
 * knick-knack roll shapes what the next can find. Both ways of granting by name end in one helper,
 * which refuses a missing template or a full zone.
 */
#include "items/ItemDB.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/PersistentZone.h"
#include "run/ItemSaveState.h"
#include "run/LevelManager.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

const ItemTemplate* Find(const ItemTemplates& templates, std::string_view name) {
  const auto found = std::ranges::find(templates, name, &ItemTemplate::Name);
  return found != templates.end() ? *found : nullptr;
}

// Fills an empty pool with the entries of the table that `admits` lets in.
void Refill(ItemTemplates& pool, const std::vector<WeightedItem>& table, auto admits) {
  // A pool that still holds anything is left alone, so a changed weight or filter shows only after
  // it has run dry. A weight of 0.2 gives one copy and 2.5 gives three, while zero or less keeps
  // the item out.
  if (!pool.empty()) return;
  for (const auto& [item, weight] : table) {
    if (weight > 0 && admits(*item)) pool.insert(pool.end(), static_cast<size_t>(std::ceil(weight)), item);
  }
}

bool Anything(const ItemTemplate&) { return true; }

// Draws until there are `count` results or `draw` has nothing more to give.
ItemTemplates DrawUpTo(int count, auto draw) {
  ItemTemplates drawn;
  while (std::ssize(drawn) < count) {
    const ItemTemplate* next = draw(drawn);
    // The first null ends the whole roll, so `draw` must return it only when it has given up, not
    // to skip one result.
    if (!next) break;
    drawn.push_back(next);
  }
  return drawn;
}

// Rebuilds a table in the order of the templates, carrying weights over by name. With A at 3 and B
// at 2 before, the templates B and C give B at 2 and C at 1, and A is dropped.
std::vector<WeightedItem> Reweighed(const ItemTemplates& templates, const std::vector<WeightedItem>& previous) {
  std::vector<WeightedItem> table;
  for (const ItemTemplate* item : templates) {
    const auto old =
        std::ranges::find(previous, item->Name, [](const WeightedItem& entry) { return entry.Item->Name; });
    table.push_back({item, old != previous.end() ? old->Weight : 1});
  }
  return table;
}

Item* Grant(const ItemTemplate* row, ItemShelf& zone, EditionType edition = EditionType::None) {
  // Tested before anything is instantiated, so a refusal leaves no stray object behind. The
  // edition is set before the zone receives the item, so the zone never sees it without one.
  if (!row || zone.IsFull()) return nullptr;
  Item& item = Instantiate(*row);
  item.ApplyEdition(edition);
  zone.AddItem(item);
  return &item;
}

}  // namespace

const RarityDistribution* ItemDB::ShopDropTable(int boardIndex) const {
  switch (boardIndex) {
    case 0: return &BoardOneShopDropTable;
    case 1: return &BoardTwoShopDropTable;
    case 2: return &BoardThreeShopDropTable;
    case 3: return &BoardFourShopDropTable;
    default: return nullptr;
  }
}

const RarityDistribution& ItemDB::CurrentShopDropTable() const {
  const RarityDistribution* table = ShopDropTable(LevelManager::Instance().BoardIndex);
  if (!table) throw std::invalid_argument("Invalid board index");
  return *table;
}

int ItemDB::GetPersistentPoolIndex(RarityLevel rarity) {
  // The -1 for a rarity outside the range keeps the loop in DrawPersistent from running, so such a
  // draw yields null.
  return rarity >= RarityLevel::Common && rarity <= RarityLevel::Legendary ? static_cast<int>(rarity) - 1 : -1;
}

ItemTemplates ItemDB::RollPersistents(const RarityDistribution& table, int count) {
  // The pools survive between rolls, so they may still list a knick-knack that the player has
  // gained since they were filled. The filter in DrawPersistent works only at a refill and would
  // miss it.
  for (ItemTemplates& pool : _poolTiers) {
    std::erase_if(pool, [this](const ItemTemplate* item) { return PersistentZone->IsItemEnabled(item->Name); });
  }
  return DrawUpTo(count, [&](const ItemTemplates& drawn) {
    const RarityLevel rarity = table.Roll();
    Log::Info("Rolled rarity: {}", NameOf(rarity));
    return DrawPersistent(rarity, drawn);
  });
}

// A rarity that has nothing left to offer steps down to the next.
const ItemTemplate* ItemDB::DrawPersistent(RarityLevel rarity, const ItemTemplates& drawn) {
  for (int tier = GetPersistentPoolIndex(rarity); tier >= 0; --tier) {
    ItemTemplates& pool = _poolTiers[tier];
    // Leaving out what this roll has drawn keeps a refill in the middle of a roll from bringing
    // those items back. If nothing is admitted the pool stays empty and the loop tries the tier
    // below, so index 2 falls to 1 and then 0, but never climbs.
    Refill(pool, KnickKnacksTable, [&](const ItemTemplate& item) {
      return GetPersistentPoolIndex(item.Rarity) == tier && !PersistentZone->IsItemEnabled(item.Name) &&
             !Find(drawn, item.Name);
    });
    if (!pool.empty()) return TakeRandom(pool);
  }
  return nullptr;
}

const ItemTemplate* ItemDB::RollConsumable(const Names& exclude) {
  Refill(_consumablePool, ConsumablesTable, Anything);
  // Exclusions are struck from a copy, so they bind this call alone and the shared pool stays
  // whole. Nothing is used up, and RollConsumables can return the same template twice.
  ItemTemplates allowed = _consumablePool;
  std::erase_if(allowed, [&](const ItemTemplate* item) { return std::ranges::count(exclude, item->Name) > 0; });
  return allowed.empty() ? nullptr : PickRandom(allowed);
}

ItemTemplates ItemDB::RollConsumables(int count, const Names& exclude) {
  return DrawUpTo(count, [&](const ItemTemplates&) { return RollConsumable(exclude); });
}

ItemTemplates ItemDB::RollPacks(int count) {
  Refill(_packPool, PacksTable, Anything);
  return DrawUpTo(count,
                  [this](const ItemTemplates&) { return _packPool.empty() ? nullptr : PickRandom(_packPool); });
}

ItemTemplates ItemDB::RollPoolBalls(int count, bool honorGuarantee) {
  ItemTemplates candidates;
  for (const WeightedItem& entry : PoolBallsTable) candidates.push_back(entry.Item);
  const bool guaranteed = honorGuarantee && GameManager::Instance().GuaranteeMostPlayedPoolBall;
  // If the most played length is 3, this looks for "3-Ball"; with no length recorded it looks for
  // "1-Ball". When no candidate has that name it is null, and the roll is purely random.
  const ItemTemplate* favourite =
      guaranteed
          ? Find(candidates, fmt::format("{}-Ball", GameManager::Instance().MostPlayedLength().value_or(1)))
          : nullptr;
  // The favourite is handed out separately as the first result, so it must leave the candidates or
  // it could come up again.
  std::erase(candidates, favourite);
  return DrawUpTo(count, [&](const ItemTemplates& drawn) {
    if (favourite && drawn.empty()) return favourite;
    return candidates.empty() ? nullptr : TakeRandom(candidates);
  });
}

const ItemTemplate* ItemDB::RollPersistentByName(std::string_view name) const {
  return Find(PersistentPrefabs, name);
}

const ItemTemplate* ItemDB::RollConsumableByName(std::string_view name) const {
  return Find(ConsumablePrefabs, name);
}

const ItemTemplate* ItemDB::RollPoolBallByName(std::string_view name) const {
  return Find(PoolBallsPrefabs, name);
}

const ItemTemplate* ItemDB::FindConsumableOrBall(std::string_view name) const {
  // The test is for "-Ball" with its hyphen, so "3-Ball" is sought among the pool balls but "Pool
  // Ball Pack" among the consumables.
  return IsPoolBall(name) ? RollPoolBallByName(name) : RollConsumableByName(name);
}

Item* ItemDB::GrantItemByName(std::string_view name) {
  if (PersistentZone->IsFull()) PersistentZone->ShakeCount();
  return Grant(RollPersistentByName(name), *PersistentZone);
}

Item* ItemDB::GrantConsumableItemByName(std::string_view name) {
  if (!ConsumableZone || ConsumableZone->IsFull()) {
    Log::Warning("ConsumableZone is null or full");
    return nullptr;
  }
  const ItemTemplate* row = FindConsumableOrBall(name);
  if (!row) Log::Error("Could not find consumable prefab with name: {}", name);
  return Grant(row, *ConsumableZone);
}

Item* ItemDB::CreateItemFromSaveState(const ItemSaveState& state) const {
  const ItemTemplate* row = RollPersistentByName(state.Name);
  if (!row) row = FindConsumableOrBall(state.Name);
  if (!row) {
    Log::Error("Could not find prefab for item: {}", state.Name);
    return nullptr;
  }
  Item& item = Instantiate(*row);
  // Pool balls keep what their template gave them; the saved rarity, edition and custom data are
  // restored only for the other items.
  if (IsPoolBall(item.Name)) return &item;

  Log::Info("Before applying edition to {}: Current edition = {}", item.Name,
            NameOf(item.Data.Edition->Type()));
  item.Rarity = state.Rarity;
  item.ApplyEdition(state.EditionType);
  item.LoadCustomData(state.CustomData());
  Log::Info("After applying edition to {}: New edition = {}, Rarity = {}", item.Name,
            NameOf(item.Data.Edition->Type()), NameOf(item.Rarity));
  return &item;
}

// PacksTable is not rebuilt here, and pools that are already filled keep their entries until they
// next run empty.
void ItemDB::InstantiateTables() {
  KnickKnacksTable = Reweighed(PersistentPrefabs, KnickKnacksTable);
  ConsumablesTable = Reweighed(ConsumablePrefabs, ConsumablesTable);
  PoolBallsTable = Reweighed(PoolBallsPrefabs, PoolBallsTable);
}

void ItemDB::Update() {
  // Each flag is cleared as it is read, so setting it once acts for a single frame.
  if (std::exchange(DebugGrantPersistent, false))
    Grant(RollPersistentByName(DebugPersistentName), *PersistentZone, DebugEditionType);
  if (std::exchange(DebugGrantConsumable, false)) GrantConsumableItemByName(DebugConsumableName);
  if (std::exchange(DebugBaseEnemyPersistents, false)) LogDebugRoll(BaseEnemyDropTable);
  if (std::exchange(DebugEliteEnemyPersistents, false)) LogDebugRoll(EliteEnemyDropTable);
  if (std::exchange(DebugBossPersistents, false)) LogDebugRoll(BossDropTable);
}

void ItemDB::LogDebugRoll(const RarityDistribution& table) {
  // This is a real roll on the shared pools, so logging it also changes what later rolls draw
  // from.
  for (const ItemTemplate* item : RollPersistents(table, 3)) Log::Info("{}", item->Name);
}

}  // namespace odds
