/*
 * Fills a row of cells with free offers, and ends the stage when one is taken or the skip button
 * pays out. Layout makes the cells and must come before Roll, which picks cells, creates offers
 * and pairs each filled cell with a digit key. A taken offer comes back through the callback that
 * Fill passes to its cell.
 */
#include "run/shop/RewardManager.h"

#include "engine/ui/Button.h"
#include "items/Item.h"
#include "items/ItemDB.h"
#include "match/GameManager.h"
#include "match/Tile.h"
#include "run/shop/ShopManager.h"
#include "run/tutorial/TutorialManager.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

// Until the pool ball track has been seen, the same three balls are offered. Later seven are
// rolled, and Roll uses as many as there are cells to fill.
ItemTemplates RollPoolBalls() {
  constexpr int kBallsRolled = 7;
  ItemDB& items = ItemDB::Instance();
  if (TutorialManager::Instance().HasSeenTrack(TutorialTrack::Type::OnSawPoolBallPack)) {
    return items.RollPoolBalls(kBallsRolled);
  }
  return {items.RollPoolBallByName("2-Ball"), items.RollPoolBallByName("6-Ball"),
          items.RollPoolBallByName("8-Ball")};
}

}  // namespace

void RewardManager::Setup() {
  // Sets IsOnScreen, which Roll passes to SetChoosing; in the other order the offers would stay
  // locked.
  RewardStage::Setup();
  PlayShowSound();
  Layout();
  Roll();
}

Tween RewardManager::Teardown() {
  // The cells go in the tween's callback and not during this call, which could come from a cell's
  // own callback by way of LevelCompleted.
  return DelayedCall(this, 0, [this] {
    IsOnScreen = false;
    DestroySlots();
  });
}

void RewardManager::Update() {
  if (std::exchange(DebugLayout, false)) Layout();
  if (std::exchange(DebugRoll, false)) Roll();
  RewardStage::Update();
}

void RewardManager::Layout() {
  DestroySlots();
  for (int i = 0; i < SlotCount(); ++i) Slots.emplace_back(Instantiate(SlotPrefab, Container));
  ArrangeCells();
}

void RewardManager::Roll() {
  if (SkipButton) SkipButton->SetActive(true);
  SlotSelects.clear();
  const std::vector<RewardSlot*> chosen = ChooseSlotsToFill();
  const ItemTemplates prefabs = GetRewardPrefabs();
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (RewardType == RewardSlot::SlotType::Letter) {
      Fill(*chosen[i], ShopManager::Instance().RollTile().Owner());
    } else if (i < prefabs.size()) {
      Fill(*chosen[i], Instantiate(*prefabs[i]).Owner());
    }
  }
  // Comes last, so that the lock state reaches the cells with their new offers.
  SetChoosing(IsOnScreen);
}

ItemTemplates RewardManager::GetRewardPrefabs() const {
  ItemDB& items = ItemDB::Instance();
  switch (RewardType) {
    case RewardSlot::SlotType::Persistent:
      return items.RollPersistents(items.CurrentShopDropTable(), SlotCount());
    case RewardSlot::SlotType::Consumable: return items.RollConsumables(SlotCount());
    case RewardSlot::SlotType::PoolBall: return RollPoolBalls();
    default: return {};
  }
}

std::vector<RewardSlot*> RewardManager::ChooseSlotsToFill() const {
  // Cells are dropped at random until RollCount remain: three cells with SlotsToFill at 2 lose
  // one. Counting a negative number as zero ends the loop at an empty list.
  std::vector<RewardSlot*> slots(Slots.begin(), Slots.end());
  while (std::ssize(slots) > std::max(RollCount(), 0)) TakeRandom(slots);
  return slots;
}

void RewardManager::Fill(RewardSlot& slot, Object& offer) {
  AddSelect(slot);
  slot.SetItem(RewardType, offer, [this, &slot] { HandleTaken(slot); });
}

// Of items only the emptied cell stays in sight; of letters it is the only one to go.
void RewardManager::HandleTaken(RewardSlot& taken) {
  const bool isLetter = RewardType == RewardSlot::SlotType::Letter;
  for (const Ref<RewardSlot>& slot : Slots) {
    slot->Clear();
    // For an item, the taken cell gives true != false and stays; for a letter, true != true hides
    // it and keeps the others.
    slot->SetActive((slot == &taken) != isLetter);
  }
  Complete();
}

void RewardManager::PayForSkip() { GameManager::Instance().ModMoney(SkipRewardAmount); }

void RewardManager::DestroySlots() {
  SlotSelects.clear();
  for (const Ref<RewardSlot>& slot : std::exchange(Slots, {})) slot->Owner().DestroyNow();
}

}  // namespace odds
