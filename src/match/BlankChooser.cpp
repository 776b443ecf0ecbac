/*
 * Scores every dictionary word that fits a row with blanks and keeps the best. The constructor
 * gathers what the words share; Estimate then lays each word out in one reused reading and adds
 * tiles, then knick-knacks, to a copy of the base score. The row is held by reference and the
 * caches are never cleared, so a chooser serves only while the row and the knick-knacks stay as
 * they were.
 */
#include "match/BlankChooser.h"

#include "engine/platform/Log.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "words/Letters.h"
#include "words/WordValidator.h"

namespace odds {
namespace {

// Takes the first such letter out of the pool and tells its place, or the pool's size when there is none.
size_t Take(std::string& pool, char letter) {
  size_t place = 0;
  while (place < pool.size() && pool[place] != letter) ++place;
  // Blanked out instead of erased, so that later places still match the tiles of the row.
  if (place < pool.size()) pool[place] = '\0';
  return place;
}

}  // namespace

BlankChooser::BlankChooser(const TileGroup& row)
    : _row(row), _match(MatchManager::Instance()), _knickKnacks(PersistentZone::Instance().OrderedContents()) {
  _reading.Data = row.Data;
  _reading.RawWord = _reading.Word = row.RawWord;
  _reading.IsValidWord = true;
  // The reading starts as a copy of the row, so tile i comes from place i.
  for (size_t i = 0; i < row.Data.size(); ++i) _places.push_back(i);
  // Without a level the base stays at no points and a mult of 1.
  if (_reading.TakeLevel()) _base = {_reading.BasePoints, _reading.BaseMult};
  for (const Item* knickKnack : _knickKnacks) _estimators.push_back({knickKnack, knickKnack->ReadsLetters()});
}

const Definition* BlankChooser::Choose() {
  const Definition* best = nullptr;
  uint64_t bestScore = 0;
  WordValidator::Instance().Words().VisitWithWildcard(_row.RawWord, [&](const Definition& word) {
    // The comparison is strict and starts from 0, so a word that may not be submitted cannot win
    // and a tie keeps the earlier word.
    if (const uint64_t score = Estimate(word); score > bestScore) {
      best = &word;
      bestScore = score;
    }
  });
  return best;
}

uint64_t BlankChooser::Estimate(const Definition& word) {
  if (!_match.IsWordSubmittable(word)) return 0;
  LayOut(word);
  Tally tally = _base;
  CountTiles(tally);
  CountKnickKnacks(tally);
  return tally.Total();
}

// Letter tiles go to the word's letters first come, first served, and blanks fill in for the rest.
void BlankChooser::LayOut(const Definition& word) {
  _reading.Entry = &word;
  _pool = _row.RawWord;
  for (size_t i = 0; i < word.word.size(); ++i) {
    const char letter = word.word[i];
    // For a row of t, blank, c and the word "cat", c takes place 2, a finds no tile and takes the
    // blank at 1, and t takes place 0.
    size_t place = Take(_pool, letter);
    if (place == _pool.size()) place = Take(_pool, Letters::kBlank);
    if (place == _pool.size()) {
      Log::Error("No blank tile found");
      continue;
    }
    // Copying a tile costs a count of its enhancement's owners, so it is copied only when it changes.
    if (_places[i] != place) {
      _reading.Data[i] = _row.Data[place];
      _places[i] = place;
    }
    // Written even when the tile stayed put, because the same blank may have stood for another
    // letter in the previous word.
    _reading.Data[i].Letter = _reading.RawWord[i] = _reading.Word[i] = letter;
  }
}

void BlankChooser::CountTiles(Tally& tally) {
  const std::vector<TileData>& tiles = _reading.Data;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const TileData& tile = tiles[i];
    // A debuffed tile scores nothing itself but is still passed as a neighbour to the tiles beside
    // it.
    if (tile.isDebuffed) continue;
    const TileData* left = i > 0 ? &tiles[i - 1] : nullptr;
    const TileData* right = i + 1 < tiles.size() ? &tiles[i + 1] : nullptr;
    tally.AddPoints(TilePoints(tile, FactorOf(tile.Letter), left, right));
    // Adds before it multiplies, so the order of tiles matters: a mult of 1 with a tile of +2 and
    // x1.5 becomes 4.5.
    tally.Mult = (tally.Mult + static_cast<float>(tile.Mult)) * tile.TimesMult;
  }
}

void BlankChooser::CountKnickKnacks(Tally& tally) {
  for (Estimator& estimator : _estimators) {
    // One that does not read letters is asked at the first word only, and its effect is applied
    // again for each later word.
    if (estimator.ReadsLetters || !std::exchange(estimator.WasAsked, true)) {
      estimator.Effect = estimator.KnickKnack->Estimate(_reading);
    }
    if (estimator.Effect) tally.Apply(*estimator.Effect);
  }
}

float BlankChooser::FactorOf(char letter) {
  // A char may be negative, so it is made unsigned before it serves as an index.
  std::optional<float>& factor = _letterFactors[static_cast<unsigned char>(letter)];
  if (!factor) factor = LetterFactor(_knickKnacks, letter);
  return *factor;
}

}  // namespace odds
