// The screen that a sticker pack opens: the pack slides in, a sheet slides out of it, and the player peels
// one sticker off or skips.
#pragma once

#include "engine/scene/Object.h"
#include "run/shop/RewardStage.h"
#include "run/shop/StickerCell.h"

namespace odds {

class StickerSheetRewardManager : public RewardStage {
 public:
  int Count = 3;
  float Duration = 0.45f;
  Easing ShowEase = Easing::InOutCubic;
  Ref<Object> PackStartPos;
  Ref<Object> PackEndPos;
  Ref<Object> SheetStartPos;
  Ref<Object> SheetEndPos;
  Ref<Object> Pack;
  Ref<Object> Sheet;
  // One of each for every cell.
  std::vector<Ref<SpriteRenderer>> StickerSprites;
  std::vector<Ref<SpriteRenderer>> StickerWhiteSprites;

  void Setup() override;
  Tween Teardown() override;
  void Roll();
  void Layout();

 private:
  StickerCell Cell(int index) const {
    return {Slots[index], StickerSprites[index], StickerWhiteSprites[index]};
  }
  void ClearSheet();

  Tween _slideIn;
};

}  // namespace odds
