/*
 * Plays out the scoring of one word as a chain of routines. Run lets passive knick-knacks act
 * first, fills _tally from the word's base values, counts the tiles and then the other
 * knick-knacks and the editions, and at last adds the total to the match and records it. Each step
 * changes _tally before showing it, and NextPause shortens or lengthens the waits from one shared
 * counter. The field and the shelf can change during a wait, so tiles and knick-knacks are tested
 * again before use.
 */
#include "match/WordScorer.h"

#include "engine/Random.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "items/Items/Voucher.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "match/ScoreManager.h"
#include "match/TileZone.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

constexpr int kKnickKnackPunchId = 2;

Vec2 PointsPlace(Vec2 tile) { return tile + Vec2(Random::Range(-0.05f, 0.05f), 3.75f); }
Vec2 MultPlace(Vec2 tile) { return tile + Vec2(Random::Range(-0.5f, 0.5f), 4); }

Vec2 EditionPlace(Vec2 knickKnack) {
  const float across = Random::Range(-1.f, 1.f);
  return knickKnack + Item::ScoreOffset + Vec2(across, 2.5f + Random::Range(-1.f, 1.f));
}

const TileData* DataOf(const Tile* tile) { return tile ? &tile->Data : nullptr; }

}  // namespace

WordScorer::WordScorer(MatchManager& match)
    : _match(match),
      _word(match.field->OrderedContents()),
      _firstPause(match.StartDelay * (match.itemZone->Count() > 2 ? 1.2f : 1)) {}

Routine WordScorer::Run() {
  co_await ApplyPassiveKnickKnacks();

  const int temporaryMult = _match.TemporaryMult;
  // The base values are read only now because a passive knick-knack may have replaced _word. The
  // temporary mult is held in a local, so that exactly the amount used here is taken off at the
  // end.
  _tally = {_word.BasePoints, _word.BaseMult + static_cast<float>(temporaryMult)};
  ShowPoints();
  ShowMult();

  co_await CountTiles();
  co_await NextFrame();
  co_await CountKnickKnacks();
  co_await Seconds(0.5f);
  if (_match.IsLengthPunished(_word.WordLength())) co_await PunishLength();

  const uint64_t wordScore = _tally.Total(static_cast<float>(_match.DebugMult));
  _match.UpdateScore(SaturatingAdd(_match.Score, wordScore), /*animate=*/true);
  Record(wordScore);
  for (int i = 0; i < _addedTiles; ++i) _match.RemoveLastTile();
  // Mult that came too late for this word is kept for the next.
  _match.TemporaryMult -= temporaryMult;
}

Routine WordScorer::ApplyPassiveKnickKnacks() {
  for (const Ref<Item>& knickKnack : _match.itemZone->OrderedContents()) {
    if (!IsHeld(knickKnack) || !knickKnack->IsPassive()) continue;
    const std::optional<ScoreModification> effect = knickKnack->Apply(_word);
    if (!effect || effect->type != ScoreType::ItemSpecificMod_Salt) continue;
    // A Salt effect is taken to mean one more tile in the field, so word, level and entry are
    // worked out afresh. Run removes as many tiles as were counted here once the score is in.
    _word = TileGroup(_match.field->OrderedContents());
    ++_addedTiles;
    co_await Seconds(0.75f);
  }
}

Routine WordScorer::CountTiles() {
  const TileZone::Contents tiles = _match.field->OrderedContents();
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Ref<Tile> left = i > 0 ? tiles[i - 1] : Ref<Tile>();
    const Ref<Tile> right = i + 1 < tiles.size() ? tiles[i + 1] : Ref<Tile>();
    // A Ref that is empty by its turn is passed over; the first and last tiles get an empty Ref
    // for the neighbour they lack.
    if (tiles[i]) co_await CountTile(tiles[i], left, right);
  }
}

// The Refs are taken by value because a routine's frame keeps its own parameters across each
// co_await, where a reference could outlive its target.
Routine WordScorer::CountTile(Ref<Tile> tile, Ref<Tile> left, Ref<Tile> right) {
  const Vec2 place = tile->Position();
  float pause = NextPause();
  if (tile->Data.isDebuffed) {
    ScoreManager::Instance().ShowScore(0, PointsPlace(place), ScoreType::Points);
    co_await Seconds(pause);
    co_return;
  }

  tile->Data.Enhancement->OnBeforePlay(*tile);
  // Copied after OnBeforePlay, so that what the hook changes in the record still counts. The copy
  // also keeps the enhancement alive through the waits, even if the tile goes.
  const TileData data = tile->Data;
  const float factor = LetterFactor(_match.itemZone->OrderedContents(), data.Letter);
  // A tile worth 3 with a letter factor of 2 enters as 6, and the left and then the right
  // neighbour's enhancement may alter that.
  const uint64_t points = TilePoints(data, factor, DataOf(left), DataOf(right));
  _tally.AddPoints(points);
  ShowPoints();
  ScoreManager::Instance().ShowScore(static_cast<float>(points), PointsPlace(place), ScoreType::Points);

  if (data.Mult > 0) {
    pause = NextPause();
    co_await Seconds(pause);
    Count({ScoreType::PlusMult, static_cast<float>(data.Mult)}, MultPlace(place));
  }
  if (data.TimesMult > 1) {
    pause = NextPause();
    co_await Seconds(pause);
    Count({ScoreType::TimesMult, data.TimesMult}, MultPlace(place));
  }
  if (tile) data.Enhancement->OnPlay(*tile);
  co_await Seconds(pause);
}

Routine WordScorer::CountKnickKnacks() {
  for (const Ref<Item>& knickKnack : _match.itemZone->OrderedContents()) {
    if (!IsHeld(knickKnack)) continue;
    // Passive knick-knacks have had their turn before the tiles, but their editions count here
    // like the others. IsHeld is asked again below because the effect may have removed its own
    // knick-knack.
    if (!knickKnack->IsPassive()) {
      ApplyKnickKnack(*knickKnack);
      co_await Seconds(NextPause());
    }
    if (IsHeld(knickKnack) && ApplyEdition(*knickKnack)) co_await Seconds(NextPause());
  }
}

Routine WordScorer::PunishLength() {
  // An empty tally makes the word's total 0, yet Run still records the word as played.
  _tally = {};
  ShowPoints();
  co_await Seconds(0.5f);
  ShowMult();
  co_await Seconds(0.5f);
}

void WordScorer::ApplyKnickKnack(Item& knickKnack) {
  Log::Info("Using word {} with item: {}", _word.Word, knickKnack.Name);
  const std::optional<ScoreModification> effect = knickKnack.Apply(_word);
  if (!effect) return;

  PunchRotation(knickKnack.visual->shakeParent, 10, 0.15f, 20).Id(kKnickKnackPunchId);
  // Tally::Apply ignores MinusMult, so it is added here, sign included: a mult of 6 with -2
  // becomes 4. Count then only makes the pop-up.
  if (effect->type == ScoreType::MinusMult) {
    _tally.Mult += effect->value;
    ShowMult();
  }
  if (effect->type == ScoreType::ItemSpecificMod_Voucher) RedeemVoucher();
  Count(*effect, knickKnack.Position() + Item::ScoreOffset);
}

bool WordScorer::ApplyEdition(Item& knickKnack) {
  const std::optional<ScoreModification> effect = knickKnack.Data.Edition->Apply(_word);
  if (effect) Count(*effect, EditionPlace(knickKnack.Position()));
  return effect.has_value();
}

// Takes the first tile out of the field before destroying it. _word is not rebuilt, so later
// knick-knacks still judge the word as it was played.
void WordScorer::RedeemVoucher() {
  if (_match.field->IsEmpty()) return Log::Error("No tile to destroy for Voucher");
  Tile& tile = *_match.field->OrderedContents().front();
  _match.field->RemoveDraggable(tile);
  tile.Owner().Destroy();
  GameManager::Instance().ModMoney(Voucher::Amount);
}

void WordScorer::Record(uint64_t wordScore) const {
  GameManager& game = GameManager::Instance();
  // Counted before MostPlayedLength is asked, so this word has its say in the favourite.
  ++game.WordLengthPlayCount[_word.WordLength()];

  // The favourite length can change with any word, not only with a better one.
  EndRound::Data& statistics = game.EndRoundData;
  statistics.MostPlayedWordLength = game.MostPlayedLength().value_or(0);
  const auto level = game.WordLengthLevels.find(statistics.MostPlayedWordLength);
  statistics.MostPlayedWordLengthLevel = level == game.WordLengthLevels.end() ? 0 : level->second.level;
  if (wordScore <= statistics.BestWordPoints) return;
  statistics.BestWord = _word.Word;
  statistics.BestWordPoints = wordScore;
}

void WordScorer::Count(ScoreModification effect, Vec2 popUpAt) {
  _tally.Apply(effect);
  if (effect.type == ScoreType::Points) ShowPoints();
  if (effect.type == ScoreType::PlusMult || effect.type == ScoreType::TimesMult) ShowMult();
  ScoreManager::Instance().ShowScore(effect.value, popUpAt, effect.type);
}

void WordScorer::ShowPoints() const { _match.UpdatePoints(_tally.Points, /*animate=*/true); }

// Only the displayed figure is cut to an int; _tally keeps the fraction for the total.
void WordScorer::ShowMult() const { _match.UpdateMult(Saturate<int>(_tally.Mult), /*animate=*/true); }

// The shelf may change during a pass: knick-knacks destroy or replace one another, and the player can sell.
bool WordScorer::IsHeld(const Item* knickKnack) const {
  return knickKnack && _match.itemZone->Contains(knickKnack);
}

// Moves evenly from _firstPause to EndDelay, then stays there. With MaxWaitInstances at 10, the
// first call gives _firstPause, the sixth the midpoint, and the eleventh and later EndDelay. The
// lower bound of 1 avoids a division by zero.
float WordScorer::NextPause() {
  const float progress =
      static_cast<float>(_pauses++) / static_cast<float>(std::max(_match.MaxWaitInstances, 1));
  return Lerp(_firstPause, _match.EndDelay, Clamp01(progress));
}

}  // namespace odds
