// What the screens opened by packs share: cells of free offers, of which the player gets one or skips them
// all. The first choice made is the only one.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "match/Level.h"

namespace odds {

class Button;
class RewardSlot;

class RewardStage : public Level {
 public:
  Ref<Button> SkipButton;
  std::vector<ClipRef> ShowSounds;
  std::vector<Ref<RewardSlot>> Slots;
  // One for each filled cell, which is what the digit keys count.
  std::vector<std::function<void()>> SlotSelects;
  bool IsOnScreen = false;

  void Setup() override;

  // False while the screen slides in, and again from the moment the player has chosen.
  bool IsChoosing() const { return _isChoosing; }
  void SetChoosing(bool isChoosing);

 protected:
  void Start() override;
  void Update() override;

  virtual void PayForSkip() {}
  void PlayShowSound() const;
  void AddSelect(RewardSlot& slot);
  void Complete();

 private:
  void Skip();

  bool _isChoosing = false;
};

}  // namespace odds
