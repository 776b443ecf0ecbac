/*
 * Moves tiles round the match: from the bag to the tray, from there or the field to the discards,
 * and back to the bag once it runs dry. New tiles enter through FillBag, or through Grant straight
 * into the tray. Drawn and granted tiles both pass through PutInTray, which adopts them for the
 * match. The hand and discard routines pause between steps, so the game can change under them.
 */
#include "match/Dealer.h"

#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "items/EnhancementDB.h"
#include "match/MatchManager.h"
#include "match/TileZone.h"
#include "presentation/DraggableVisual.h"
#include "presentation/HapticManager.h"
#include "run/tutorial/TutorialManager.h"
#include "words/Letters.h"
#include "words/Strings.h"

namespace odds {
namespace {

void Transfer(Tile& tile, TileZone& from, TileZone& to) {
  from.RemoveDraggable(tile);
  to.AddDraggable(tile);
}

// By now the tile has left its zone and joins no other, so it cannot be drawn again in the time
// before it is destroyed.
void FlingAway(Tile& blank) {
  blank.SetPosition(blank.Position() + Vec2(60, 0));
  DelayedCall(&blank, 1.5f, [&blank] { blank.Owner().Destroy(); });
}

void Crumble(Tile& tile) {
  // Switched off first, so that the tile cannot be picked up while it shrinks. The delay below
  // equals the shrinking time.
  tile.BoxCollider->SetEnabled(false);
  tile.visual->Spin(/*freeze=*/true);
  Scale(tile.visual, 0, 0.25f);
  DelayedCall(&tile, 0.25f, [&tile] { tile.Owner().Destroy(); });
}

// The letters that the tutorial wants in the hand, if any.
std::string ForcedWord() {
  const TutorialManager* tutorial = TutorialManager::TryGetInstance();
  if (!tutorial) return "";
  const bool taught = tutorial->HasSeenTrack(TutorialTrack::Type::FirstWord) &&
                      tutorial->HasSeenTrack(TutorialTrack::Type::FirstBlankWord);
  // Both tracks must have been seen before draws are left to chance.
  return taught ? "" : tutorial->ForceWord();
}

}  // namespace

// Makes one tile per character, repeats included, and takes the letters as they are, without the
// lowering and checking that Grant does.
void Dealer::FillBag(std::string_view letters) {
  for (char letter : letters) _match.bag->AddDraggable(_match.CreateTile(TileData::Of(letter)));
}

void Dealer::Grant(std::string_view letters, EnhancementType enhancement) {
  for (const char letter : Strings::ToLower(letters)) {
    if (!Letters::POINT_VALUES.contains(letter)) {
      Log::Warning("[Dealer] No tile has the letter '{}'", letter);
      continue;
    }
    TileData data = TileData::Of(letter);
    EnhancementDB::InitEnhancement(data, enhancement);
    PutInTray(_match.CreateTile(std::move(data)));
  }
}

Routine Dealer::NewHand() {
  _match.OnBeforeNewHand.Raise();
  // Both zones are emptied before the first draw, as ForcedTile reads the tray's count as the
  // place in the word.
  co_await DiscardZone(*_match.field, Pace::OneByOne);
  co_await DiscardZone(*_match.tray, Pace::OneByOne);
  for (int i = 0; i < _match.numTiles; ++i) {
    Draw();
    co_await Seconds(0.15f);
  }
  // Raised after the last draw, so that listeners find the whole hand on the board.
  _match.OnNewHand.Raise(_match.CurrentWords);
  _match.OnNewLetterSet.Raise(_match.BoardLetters());
  _match.UpdateUI();
}

Routine Dealer::DiscardZone(TileZone& zone, Pace pace) {
  for (const Ref<Tile>& tile : zone.OrderedContents()) {
    // During the pauses a tile may be destroyed or moved elsewhere, and is then passed over.
    if (!tile || !zone.Contains(tile)) continue;
    Discard(zone, *tile);
    if (pace == Pace::OneByOne) co_await Seconds(0.17f);
  }
  co_await NextFrame();
}

Routine Dealer::DiscardAtRandom() {
  co_await Seconds(0.5f);
  // Tested after the wait, since either may have changed in that half second. An empty tray has no
  // tile to pick.
  if (!_match.IsRandomDiscardEnabled || _match.tray->IsEmpty()) co_return;
  Discard(*_match.tray, *_match.tray->FindRandomTile());
  _match.OnNewLetterSet.Raise(_match.BoardLetters());
}

void Dealer::Discard(TileZone& from, Tile& tile) {
  from.RemoveDraggable(tile);
  // Removed before the tile is deselected, so nothing raised through this event by Deselect
  // reaches the match.
  tile.SelectEvent.Remove(&_match);
  tile.Deselect();

  const Enhancement& enhancement = *tile.Data.Enhancement;
  if (tile.IsBaseBlank()) {
    FlingAway(tile);
  } else if (enhancement.Type() == EnhancementType::Rust && !enhancement.WasJustUsed) {
    Crumble(tile);
  } else {
    _match.discardZone->AddDraggable(tile);
  }
  _match.UpdateBagScreen();
}

void Dealer::Draw() {
  Tile* tile = ForcedTile();
  if (!tile) tile = RandomTile();
  if (!tile) return Log::Error("[MatchManager] No tiles found in bag!");
  _match.bag->RemoveDraggable(tile);
  PutInTray(*tile);
  // Called once the tile is in the tray. Granted tiles skip this, as they were not drawn.
  tile->Data.Enhancement->OnDraw(*tile);
}

Tile* Dealer::ForcedTile() {
  const std::string word = ForcedWord();
  // With "cat" wanted and one tile in the tray, the place is 1 and an "a" is sought. From three
  // tiles on, the draw is random.
  const int place = _match.tray->Count();
  if (place >= std::ssize(word)) return nullptr;

  const auto isWanted = [letter = word[place]](const Tile& tile) { return tile.Data.Letter == letter; };
  if (Tile* tile = _match.bag->FindSpecificTile(isWanted)) return tile;
  Tile* discarded = _match.discardZone->FindSpecificTile(isWanted);
  // Goes by way of the bag because Draw takes the tile out of there.
  if (discarded) Transfer(*discarded, *_match.discardZone, *_match.bag);
  return discarded;
}

Tile* Dealer::RandomTile() {
  // The discards return only when the bag is empty, so null means that both are.
  if (_match.bag->IsEmpty()) {
    for (Tile* tile : _match.discardZone->OrderedContents()) Transfer(*tile, *_match.discardZone, *_match.bag);
  }
  return _match.bag->FindRandomTile();
}

void Dealer::PutInTray(Tile& tile) {
  _match.tray->AddDraggable(tile);
  _match.AudioSource->PlayOneShot(_match.drawTileSound);
  HapticManager::Pulse(HapticType::LightImpact);
  _match.UpdateBagScreen();
  _match.AdoptTile(tile);
  if (Letters::IsDisabled(tile.Data.Letter)) tile.ApplyDebuff();
}

}  // namespace odds
