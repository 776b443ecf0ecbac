/*
 * Gives each enhancement its effect at a fixed point in a tile's life. Some write into the tile's
 * data once, at init; velvet changes what a neighbour scores; leather and gold act when the tile
 * is played; diamond also swaps the letter after a draw. Sums and products of points and mult
 * saturate, so a huge value stops at the limit and does not wrap round.
 */
#include "items/Enhancement.h"

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/Tile.h"
#include "presentation/DraggableVisual.h"
#include "words/ExtensionMethods.h"
#include "words/Letters.h"

namespace odds {
namespace {

// Takes the old letter as an argument because OnDraw has already cleared it from the tile.
void ChangeLetter(Tile& tile, char before) {
  // Starting from the old letter makes the loop below run at least once, and it draws again until
  // the letter differs.
  char letter = before;
  while (letter == before) letter = PickRandom(Letters::ALL_LETTERS);
  tile.SetLetter(letter);
  tile.visual->Shake();
  // The new letter can fall on the other side of a boss's ban, for instance a vowel in place of a
  // consonant, so the debuff is set or lifted to match.
  if (Letters::IsDisabled(letter)) {
    tile.ApplyDebuff();
  } else {
    tile.ClearDebuff();
  }
  // A quick player has it in the field already.
  MatchManager::Instance().RefreshPreview();
}

}  // namespace

std::string_view NameOf(EnhancementType type) {
  switch (type) {
    case EnhancementType::Wooden: return "Wooden";
    case EnhancementType::Marble: return "Marble";
    case EnhancementType::Velvet: return "Velvet";
    case EnhancementType::Diamond: return "Diamond";
    case EnhancementType::Rust: return "Rust";
    case EnhancementType::Gold: return "Gold";
    case EnhancementType::Leather: return "Leather";
    case EnhancementType::Blackboard: return "Blackboard";
    default: return "None";
  }
}

std::string WoodenEnhancement::Description() const { return fmt::format("Worth +{} points", BonusPoints); }
// Adds to the tile's own points, so a second init would add again: 3 becomes 13, then 23.
void WoodenEnhancement::OnInit(TileData& data) { data.Points = SaturatingAdd(data.Points, BonusPoints); }

std::string MarbleEnhancement::Description() const { return fmt::format("Adds +{} mult", BonusMult); }
void MarbleEnhancement::OnInit(TileData& data) { data.Mult = SaturatingAdd(data.Mult, BonusMult); }

std::string VelvetEnhancement::Description() const {
  return fmt::format("Adjacent tiles get {}x points", MultBonus);
}
uint64_t VelvetEnhancement::ModifyAdjacentPoints(uint64_t points) const {
  return SaturatingMultiply(points, MultBonus);
}

std::string DiamondEnhancement::Description() const {
  return fmt::format("+{} mult. Letter changes when drawn.", BonusMult);
}
void DiamondEnhancement::OnInit(TileData& data) { data.Mult = SaturatingAdd(data.Mult, BonusMult); }
void DiamondEnhancement::OnDraw(Tile& tile) {
  // Has to be read before ClearLetter, or the old letter could come up again.
  const char before = tile.Data.Letter;
  tile.ClearLetter();
  // The tile is captured by reference and must still exist when this runs. The letter is copied,
  // since OnDraw has returned by then.
  DelayedCall(&tile, 0.5f, [&tile, before] { ChangeLetter(tile, before); });
}

std::string RustEnhancement::Description() const {
  return fmt::format("{}x mult. Destroyed if not used.", TimesMult);
}
// Set and not added, so a factor already on the tile is replaced.
void RustEnhancement::OnInit(TileData& data) { data.TimesMult = TimesMult; }

std::string GoldEnhancement::Description() const { return fmt::format("Earns ${} when played", Amount); }
void GoldEnhancement::OnPlay(Tile&) { GameManager::Instance().ModMoney(Amount); }

void LeatherEnhancement::OnBeforePlay(Tile& tile) {
  // The gain is written to the tile's data and so builds up: 3 points become 5 at the first play
  // and 7 at the second.
  tile.Data.Points = SaturatingAdd(tile.Data.Points, 2);
  tile.UpdatePoints();
  tile.visual->Shake();
}

void BlackboardEnhancement::OnInit(TileData& data) {
  data.Letter = Letters::kBlank;
  // A floor and not a bonus: 1 point becomes 4, while 8 stays 8.
  data.Points = std::max(data.Points, BasePoints);
}

}  // namespace odds
