/*
 * Rolls stickers into the cells as pictures, slides the pack and sheet in, then swaps in the real
 * stickers. Taking one completes the stage; teardown runs the slide backwards and destroys what
 * was not taken.
 */
#include "run/shop/StickerSheetRewardManager.h"

#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "items/ItemDB.h"
#include "run/shop/RewardSlot.h"

namespace odds {

void StickerSheetRewardManager::Setup() {
  RewardStage::Setup();
  if (ShowSounds.empty()) {
    Log::Warning("[StickerSheetRewardManager] No show sounds assigned!");
  } else {
    Log::Info("[StickerSheetRewardManager] Playing show sound");
  }
  PlayShowSound();
  Roll();
  Layout();
}

void StickerSheetRewardManager::Roll() {
  SlotSelects.clear();
  for (int i = 0;
       const ItemTemplate* sticker : ItemDB::Instance().RollConsumables(Count, ItemDB::PackExcludes)) {
    AddSelect(*Slots[i]);
    // The index moves on here, so the select above must be added first.
    Cell(i++).Stock(Instantiate(*sticker), [this] { Complete(); });
  }
  SetChoosing(IsOnScreen);
}

void StickerSheetRewardManager::Layout() {
  Pack->SetPosition(PackStartPos->Position());
  Sheet->SetPosition(SheetStartPos->Position());
  SkipButton->SetActive(true);
  // With a Duration of 0.45 the sheet starts at about 0.11 s and lands at about 0.56 s, after the
  // pack.
  _slideIn = Sequence()
                 .Append(Move(Pack, PackEndPos->Position(), Duration).Ease(ShowEase))
                 .Insert(Duration / 4, Move(Sheet, SheetEndPos->Position(), Duration).Ease(ShowEase))
                 .AppendCallback(this, [this] {
                   for (int i = 0; i < Count; ++i) Cell(i).ShowSticker();
                 });
}

Tween StickerSheetRewardManager::Teardown() {
  // A slide still running would otherwise reach its callback and bring the real stickers back
  // while the sheet leaves.
  _slideIn.Kill();
  for (int i = 0; i < Count; ++i) Cell(i).ShowPicture();
  return Sequence()
      .Append(Move(Pack, PackStartPos->Position(), Duration).Ease(ShowEase))
      .Join(Move(Sheet, SheetStartPos->Position(), Duration).Ease(ShowEase))
      .AppendCallback(this, [this] { ClearSheet(); });
}

void StickerSheetRewardManager::ClearSheet() {
  IsOnScreen = false;
  for (const Ref<RewardSlot>& slot : Slots) slot->ClearAndDestroyItem();
  SlotSelects.clear();
}

}  // namespace odds
