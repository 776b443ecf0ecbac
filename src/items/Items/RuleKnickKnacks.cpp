/*
 * Puts rule changes into force and runs the side effects of playing a word. Funnel and Watermelon
 * switch shared state on and off through SetRule, while the others act from Apply on blanks, tiles
 * or stickers. Salt and GumballMachine have Apply ask Estimate first, so the preview and the deed
 * share one condition. The animations only accompany changes that are made directly.
 */
#include "items/Items/RuleKnickKnacks.h"

#include "engine/draw/Label.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "items/Boss.h"
#include "items/EnhancementDB.h"
#include "items/ItemDB.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/TileGroup.h"
#include "match/TileZone.h"
#include "presentation/DraggableVisual.h"
#include "words/ExtensionMethods.h"
#include "words/Letters.h"
#include "words/WordValidator.h"

namespace odds {

std::string Funnel::Description() const {
  return fmt::format("All letters are considered vowels\n\n+{} mult", Mult);
}

// A boss whose rule is about vowels lays it down again for the new ones.
void Funnel::SetRule(bool inForce) {
  // Set before anything else because the boss's ability below must see the new vowels. It also
  // comes before the scene check, so the shared set is put back even when the scene is ending.
  Letters::VOWELS = inForce ? Letters::ALL_LETTERS : Letters::RAW_VOWELS;
  if (Scene::IsEnding()) return;
  MatchManager& match = MatchManager::Instance();
  match.ClearAllDebuffs();
  // Only a running match with a boss has an ability to lay down again; elsewhere clearing the
  // debuffs is enough.
  if (!match.InMatch || !match.CurrentBoss) return;
  match.CurrentBoss->ClearAbility();
  match.CurrentBoss->ApplyAbility();
}

void Watermelon::SetRule(bool inForce) {
  // With the match manager gone there is no flag left to reset.
  if (MatchManager* match = MatchManager::TryGetInstance()) match->allWordsAreNouns = inForce;
}

ScoreEffect MagicWand::Apply(const TileGroup& word) {
  // Exactly seven letters; longer words do not count.
  if (word.WordLength() != 7) return {};
  MatchManager& match = MatchManager::Instance();
  // The raised maximum is the lasting part, and AddBlanks gives the blank to the current match as
  // well.
  ++GameManager::Instance().MaxBlanks;
  match.AddBlanks(1);

  ShakePosition(visual->shakeParent, 0.5f, {.Strength = 0.3f, .Vibrato = 20, .FadeOut = false});
  PunchRotation(visual->shakeParent, 45, 0.5f);
  PunchScale(match.DrawBlankButton, 0.3f, 0.5f);
  PunchScale(match.BlanksRemainingText, 0.3f, 0.5f);
  return {};
}

ScoreEffect Salt::Estimate(const TileGroup& word) const {
  constexpr size_t kLongestResult = 7;
  // The S has to fit within seven letters: "castle" has six and may become "castles", but a
  // seven-letter word is refused. The length is tested first, which spares the dictionary lookup.
  const bool takesAnS =
      word.Word.size() < kLongestResult && WordValidator::Instance().IsValidWord(word.Word + 's');
  // The value is 0 because this effect only marks that Salt acts; the tile itself is added in
  // Apply.
  return When(takesAnS, EffectOf(ScoreType::ItemSpecificMod_Salt, 0));
}

ScoreEffect Salt::Apply(const TileGroup& word) {
  const ScoreEffect effect = Estimate(word);
  if (!effect) return {};
  MatchManager& match = MatchManager::Instance();
  Tile& tile = match.CreateTile(TileData::Of('s'));
  tile.visual->SetPosition(Position());  // it pours from the shaker
  match.field->AddDraggable(tile);
  return effect;
}

ScoreEffect GumballMachine::Estimate(const TileGroup& word) const {
  // More than four means five letters or more.
  return When(word.WordLength() > 4, EffectOf(ScoreType::ItemSpecificMod_GumballMachine, 0));
}

ScoreEffect GumballMachine::Apply(const TileGroup& word) {
  const ScoreEffect effect = Estimate(word);
  // The routine is started and not awaited, so scoring gets its effect at once and the sticker
  // follows later.
  if (effect) StartRoutine(DispenseSticker());
  return effect;
}

Routine GumballMachine::DispenseSticker() {
  co_await Seconds(0.5f);
  ConsumableZone& zone = ConsumableZone::Instance();
  // Checked after the wait, since the zone may have filled up meanwhile. A full zone shakes its
  // counter and no sticker is made.
  if (zone.IsFull()) co_return zone.ShakeCount();
  const ItemTemplate* rolled = ItemDB::Instance().RollConsumable(ItemDB::PackExcludes);
  // The roll can come back empty, and then nothing is dispensed.
  if (!rolled) co_return;

  Item& sticker = Instantiate(*rolled);
  zone.AddItem(sticker);
  DraggableVisual& picture = *sticker.visual;
  // Snapped into place before it is shrunk to nothing, so that it pops up in its slot: to 1.5
  // times its size, then back to normal, in 0.2 seconds.
  picture.Snap();
  picture.Owner().SetLocalScale(0);
  Sequence()
      .Append(Scale(picture, 1.5f * picture.defaultScale, 0.1f))
      .Append(Scale(picture, picture.defaultScale, 0.1f));
}

ScoreEffect CrystalBall::Apply(const TileGroup&) {
  auto candidates = MatchManager::Instance().field->OrderedContents();
  // Enhanced tiles and blanks are left out, so no enhancement is overwritten and no blank is
  // altered.
  std::erase_if(candidates, [](const Tile* tile) {
    return tile->Data.IsEnhanced() || tile->Data.Letter == Letters::kBlank;
  });
  if (candidates.empty()) {
    Log::Info("CrystalBall: No tiles available to enhance.");
    return {};
  }
  Tile& tile = *PickRandom(candidates);
  const EnhancementType type = PickRandom(EnhancementDB::ALL_ENHANCEMENTS);
  // Kept from before the enhancement, which may change the tile's letter; the preview and the log
  // below need the old one.
  const char letter = tile.Data.Letter;
  EnhancementDB::InitEnhancement(tile.Data, type);
  tile.Set(tile.Data);
  tile.ClearDebuff();
  // A tile that has turned to blackboard still stands for its letter in this word.
  if (tile.Data.Letter != letter) tile.PreviewLetter(letter);
  Log::Info("CrystalBall: Enhanced tile {} with {} enhancement.", letter, NameOf(type));
  ShowMagicOn(tile);
  return {};
}

void CrystalBall::ShowMagicOn(const Tile& tile) const {
  ShakePosition(visual->shakeParent, 1, {.Strength = 0.5f, .Vibrato = 20, .FadeOut = false});
  ShakeScale(visual->shakeParent, 1, {.Strength = 0.5f, .Vibrato = 20});
  ShakeRotation(visual->shakeParent, 1, {.Strength = 90, .Vibrato = 20});

  Object* shaken = tile.visual->Owner().Find("ShakeParent");
  // Without that child object the tile skips its punch, but the enhancement has already been made.
  if (!shaken) return Log::Info("CrystalBall: No shake parent found for tile.");
  Sequence()
      .AppendInterval(0.25f)
      .Append(PunchRotation(shaken, 30, 0.5f).Ease(Easing::OutElastic))
      .Join(PunchScale(shaken, 0.4f, 0.5f).Ease(Easing::OutElastic));
}

}  // namespace odds
