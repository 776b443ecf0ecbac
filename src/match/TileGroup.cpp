/*
 * Turns tiles or bare records into a word with its level and dictionary entry. Both constructors
 * fill Data and then call Resolve, which hands words with blanks to BlankChooser. The results are
 * a snapshot: later changes to the tiles need a new group.
 */
#include "match/TileGroup.h"

#include "match/BlankChooser.h"
#include "match/GameManager.h"
#include "match/Tile.h"
#include "words/Letters.h"
#include "words/WordValidator.h"

namespace odds {

TileGroup::TileGroup(std::vector<Ref<Tile>> tiles) : Tiles(std::move(tiles)) {
  for (const Tile* tile : Tiles) Data.push_back(tile->Data);
  Resolve();
}

TileGroup::TileGroup(std::vector<TileData> records) : Data(std::move(records)) { Resolve(); }

bool TileGroup::HasBlanks() const { return RawWord.find(Letters::kBlank) != std::string::npos; }

std::vector<PartOfSpeech> TileGroup::PartsOfSpeech() const {
  return Entry ? Entry->GetPartsOfSpeech() : std::vector<PartOfSpeech>{};
}

bool TileGroup::HasPos(PartOfSpeech part) const { return WordValidator::HasPos(Entry, part); }

std::string TileGroup::ComputeMostValuableWord() const {
  const Definition* best = BlankChooser(*this).Choose();
  return best ? best->word : "";
}

uint64_t TileGroup::EstimateScoreTiles(std::vector<TileData> records) {
  const TileGroup row(std::move(records));
  return row.Entry && !row.HasBlanks() ? BlankChooser(row).Estimate(*row.Entry) : 0;
}

// The order matters: HasBlanks and the chooser read RawWord, and TakeLevel measures Word.
void TileGroup::Resolve() {
  for (const TileData& record : Data) RawWord += record.Letter;
  Word = HasBlanks() ? ComputeMostValuableWord() : RawWord;
  TakeLevel();
  Entry = WordValidator::Instance().Words().Find(Word);
  IsValidWord = Entry != nullptr;
}

// The length includes WordLengthMod, so CAT with a modifier of 1 takes the level for 4. Without a
// level the base values stay untouched, which is 0 in a new group.
bool TileGroup::TakeLevel() {
  const auto& levels = GameManager::Instance().WordLengthLevels;
  const auto level = levels.find(WordLength());
  if (level == levels.end()) return false;
  BasePoints = static_cast<uint64_t>(level->second.Points());
  BaseMult = static_cast<float>(level->second.Multiplier());
  return true;
}

}  // namespace odds
