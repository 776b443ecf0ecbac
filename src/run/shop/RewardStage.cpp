/*
 * Runs the choice shared by reward screens. SetChoosing opens or closes it for the cells, the skip
 * button and the digit keys at once, and both ways out, taking and skipping, end in Complete.
 */
#include "run/shop/RewardStage.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "items/Item.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"
#include "presentation/ScreenOverlay.h"
#include "run/shop/RewardSlot.h"

namespace odds {

void RewardStage::Start() {
  if (SkipButton) SkipButton->OnClick.Add(this, &RewardStage::Skip);
  // A pool ball tells its cell only when its upgrade has been shown, but the choice is made as it starts.
  Item::AnyItemTaken.Add(this, [this](const Item& taken) {
    // The event also reports items taken elsewhere, so those outside this screen are ignored.
    if (taken.Owner().IsWithin(Owner())) SetChoosing(false);
  });
}

void RewardStage::Update() {
  if (!_isChoosing || ScreenOverlay::AnyOpen()) return;
  const std::optional<int> digit = Input::DigitDown();
  // Keys count from one: with three filled cells, 3 calls entry 2 and 4 does nothing.
  if (digit && *digit <= std::ssize(SlotSelects)) SlotSelects[*digit - 1]();
}

void RewardStage::Setup() {
  Level::Setup();
  IsOnScreen = true;
}

void RewardStage::SetChoosing(bool isChoosing) {
  _isChoosing = isChoosing;
  for (const Ref<RewardSlot>& slot : Slots) slot->SetLocked(!isChoosing);
  if (SkipButton) SkipButton->Interactable = isChoosing;
}

void RewardStage::PlayShowSound() const {
  if (ShowSounds.empty()) return;
  AudioManager::Instance().RandomSoundEffect(ShowSounds);
  HapticManager::Pulse(HapticType::MediumImpact);
}

void RewardStage::AddSelect(RewardSlot& slot) {
  // Looks up the offer when the key is pressed, so a cell emptied since then does nothing.
  SlotSelects.emplace_back([cell = Ref(slot)] {
    if (Draggable* offer = cell->Offer()) offer->Claim();
  });
}

void RewardStage::Complete() {
  // The choice closes before listeners hear of the completion, so they find the screen already
  // locked.
  SetChoosing(false);
  if (SkipButton) SkipButton->SetActive(false);
  LevelCompleted.Raise();
}

void RewardStage::Skip() {
  PayForSkip();
  Complete();
}

}  // namespace odds
