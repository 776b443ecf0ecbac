// The four packs. Each opens a reward screen in front of the shop, and puts it away once the player has chosen.
#pragma once

#include "items/Item.h"

namespace odds {

class RewardManager;
class StickerSheetRewardManager;

class Pack : public Item {
 public:
  std::string NotUsableReason() const override;
};

class KnickKnackPack : public Pack {
 public:
  Ref<RewardManager> KnickKnackBox;

  std::string Description() const override { return "Choose 1 of 3 knick-knacks"; }
  Tween ApplyEffect(MatchManager&) override;

 protected:
  void Start() override;
};

class LetterPack : public Pack {
 public:
  Ref<RewardManager> LetterBox;

  std::string Description() const override { return "Choose 1 of 4 tiles"; }
  Tween ApplyEffect(MatchManager&) override;

 protected:
  void Start() override;
};

class PoolBallPack : public Pack {
 public:
  Ref<RewardManager> PoolBox;

  std::string Description() const override { return "Choose 1 of 3 pool balls"; }
  Tween ApplyEffect(MatchManager&) override;

 protected:
  void Start() override;
};

class StickerPack : public Pack {
 public:
  Ref<StickerSheetRewardManager> StickerSheet;

  std::string Description() const override { return "Choose 1 of 3 stickers"; }
  Tween ApplyEffect(MatchManager&) override;

 protected:
  void Start() override;
};

}  // namespace odds
