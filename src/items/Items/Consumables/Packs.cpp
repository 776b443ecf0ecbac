/*
 * Each pack looks up its reward stage by name at the start, and its effect hands that stage to a
 * shared opening step with a pair of transitions. The shop is marked as having an open pack before
 * the stage is set up, and the mark is cleared at the end of the closing routine. The type of the
 * stage picks which closing routine runs.
 */
#include "items/Items/Consumables/Packs.h"

#include "engine/time/Routine.h"
#include "presentation/Transitioner.h"
#include "run/shop/RewardManager.h"
#include "run/shop/ShopManager.h"
#include "run/shop/StickerSheetRewardManager.h"

namespace odds {
namespace {

using Transition = Tween (Transitioner::*)();

template <class Stage>
Stage* FindStage(std::string_view name) {
  // The scene must already hold an object of this name, since the result is used without a test.
  return Scene::Find(name)->Get<Stage>();
}

Tween Slide(Transition transition) { return (Transitioner::Instance().*transition)(); }

// A box leaves with its offers still in it.
Routine Close(RewardManager& box, Transition hide) {
  co_await Slide(hide);
  co_await box.Teardown();
  // Cleared last, so that the shop counts the pack as open through both the slide and the
  // teardown.
  ShopManager::Instance().SetPackOpen(false);
}

// The sheet is put away before the shop comes back.
Routine Close(StickerSheetRewardManager& sheet, Transition hide) {
  co_await sheet.Teardown();
  co_await Slide(hide);
  ShopManager::Instance().SetPackOpen(false);
}

// The stage itself sees to its closing, because by then the pack may be gone.
template <class Stage>
Tween Open(Pack& pack, Stage& stage, Transition show, Transition hide) {
  ShopManager::Instance().SetPackOpen(true);
  stage.Setup();
  // Choosing stays off while the screen slides in, and the callback at the end of the sequence
  // turns it on.
  stage.SetChoosing(false);
  stage.LevelCompleted.Add(&stage, [&stage, hide, opened = Ref(pack)] {
    // The stage outlives this opening and serves later packs too. If the handler stayed, the next
    // completion would run it again beside the new one and close the stage twice.
    stage.LevelCompleted.Remove(&stage);
    // The Ref tests false once the pack has been destroyed, and then there is nothing to hide.
    if (opened) opened->SetActive(false);
    stage.StartRoutine(Close(stage, hide));
  });
  return Sequence().Append(Slide(show)).AppendCallback(&stage, [&stage] { stage.SetChoosing(true); });
}

}  // namespace

std::string Pack::NotUsableReason() const {
  return ShopManager::Instance().IsOpenForBusiness() ? "" : "Can only be opened in the shop";
}

void KnickKnackPack::Start() { KnickKnackBox = FindStage<RewardManager>("KnickKnackRewardManager"); }

Tween KnickKnackPack::ApplyEffect(MatchManager&) {
  return Open(*this, *KnickKnackBox, &Transitioner::ShowKnickKnackRewards,
              &Transitioner::HideKnickKnackRewards);
}

void LetterPack::Start() { LetterBox = FindStage<RewardManager>("TileRewardManager"); }

Tween LetterPack::ApplyEffect(MatchManager&) {
  return Open(*this, *LetterBox, &Transitioner::ShowLetterRewards, &Transitioner::HideLetterRewards);
}

void PoolBallPack::Start() { PoolBox = FindStage<RewardManager>("PoolballRewardManager"); }

Tween PoolBallPack::ApplyEffect(MatchManager&) {
  return Open(*this, *PoolBox, &Transitioner::ShowPoolBallRewards, &Transitioner::HidePoolBallRewards);
}

void StickerPack::Start() { StickerSheet = FindStage<StickerSheetRewardManager>("StickerSheetRewardManager"); }

Tween StickerPack::ApplyEffect(MatchManager&) {
  return Open(*this, *StickerSheet, &Transitioner::ShowStickerRewards, &Transitioner::HideStickerRewards);
}

}  // namespace odds
