// A row of tiles read as a word, its blanks standing for the letters that score best.
//
// It carries the word's dictionary entry, so HasPos and HasTag cost no look-up. The blank chooser rewrites one
// group for every word that fits and shows it to each knick-knack's Estimate: keep no pointer to a group.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "match/TileData.h"
#include "words/Definition.h"

namespace odds {

class Tile;

class TileGroup {
 public:
  // Added to the length of every word.
  static inline int WordLengthMod = 0;

  explicit TileGroup(std::vector<Ref<Tile>> tiles);
  explicit TileGroup(std::vector<TileData> records);

  std::vector<Ref<Tile>> Tiles;  // empty when it was made from records
  std::vector<TileData> Data;    // as they were when it was made
  std::string RawWord;           // blanks are spaces
  std::string Word;              // empty when no word fits the blanks
  const Definition* Entry = nullptr;
  uint64_t BasePoints = 0;
  float BaseMult = 0;
  bool IsValidWord = false;

  std::string_view RawLetters() const { return RawWord; }
  bool HasBlanks() const;
  int WordLength() const { return static_cast<int>(Word.size()) + WordLengthMod; }
  std::vector<PartOfSpeech> PartsOfSpeech() const;
  // Answers as the dictionary does, also while all words are nouns.
  bool HasPos(PartOfSpeech part) const;
  bool HasTag(std::string_view tag) const { return Entry && Entry->HasTag(tag); }

  std::string ComputeMostValuableWord() const;
  static uint64_t EstimateScoreTiles(std::vector<TileData> records);

 private:
  friend class BlankChooser;

  TileGroup() = default;
  void Resolve();
  // False when the run has no level for the word's length.
  bool TakeLevel();
};

}  // namespace odds
