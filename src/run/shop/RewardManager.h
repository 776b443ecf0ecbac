// The screen that a pack of knick-knacks, letters or pool balls opens: a row of free offers, and a skip
// button that pays instead.
#pragma once

#include "items/ItemTemplate.h"
#include "presentation/GridLayout.h"
#include "run/shop/RewardSlot.h"
#include "run/shop/RewardStage.h"

namespace odds {

class RewardManager : public RewardStage, public GridLayout {
 public:
  static constexpr int kEverySlot = -1;

  int SlotsToFill = kEverySlot;
  RewardSlot::SlotType RewardType = RewardSlot::SlotType::Persistent;
  int SkipRewardAmount = 2;
  Prefab<RewardSlot> SlotPrefab;
  bool DebugLayout = false;
  bool DebugRoll = false;

  RewardManager() {
    Rows = 1;
    Columns = 3;
  }

  void Setup() override;
  Tween Teardown() override;

  int SlotCount() const { return Columns * Rows; }
  int RollCount() const { return SlotsToFill == kEverySlot ? SlotCount() : SlotsToFill; }
  void Layout();
  void Roll();
  // Empty for letters, which are made on the spot.
  ItemTemplates GetRewardPrefabs() const;

 protected:
  void Update() override;
  void PayForSkip() override;

 private:
  std::vector<RewardSlot*> ChooseSlotsToFill() const;
  void Fill(RewardSlot& slot, Object& offer);
  void HandleTaken(RewardSlot& taken);
  void DestroySlots();
};

}  // namespace odds
