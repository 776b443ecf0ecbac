// The knick-knacks that reward what a word is: its letters, its length or its meaning.
#pragma once

#include "items/Item.h"
#include "items/Items/Spelling.h"

namespace odds {

// Rewards the letters that name the lines or the spaces of a stave.
class Clef : public Item {
 public:
  std::string Description() const override;
  ScoreEffect Estimate(const TileGroup& word) const override;

 protected:
  // The commas of the list serve the text alone and are masked out of the set: "A,C,E,G" leaves A,
  // C, E and G.
  explicit Clef(std::string_view notes) : _notes(notes), _noteSet(SetOf(notes) & ~SetOf(",")) {}

 private:
  static constexpr int kMultPerNote = 4;

  // A view that owns nothing, so whatever a subclass passes must outlive the item. The string
  // literals below do.
  std::string_view _notes;
  LetterSet _noteSet;
};

class BassLines : public Clef {
 public:
  BassLines() : Clef("G,B,D,F,A") {}
};

class BassSpaces : public Clef {
 public:
  BassSpaces() : Clef("A,C,E,G") {}
};

class TrebleLines : public Clef {
 public:
  TrebleLines() : Clef("E,G,B,D,F") {}
};

// Shares A, C and E with BassSpaces; only F here and G there tell the two sets apart.
class TrebleSpaces : public Clef {
 public:
  TrebleSpaces() : Clef("F,A,C,E") {}
};

class Crayon : public Item {
 public:
  // The description spells this number out by hand, so a change here needs the same change in the
  // text.
  static constexpr int Mult = 4;

  std::string Description() const override { return "+4 mult for 4-letter words"; }
  ScoreEffect Estimate(const TileGroup& word) const override;
};

class Ravlin : public Item {
 public:
  static constexpr int BonusMultiplier = 10;
  // Like the bonus above, the 5 is written again in the description, and the two must agree.
  static constexpr int TargetWordLength = 5;

  std::string Description() const override { return "+10 Mult for 5-letter words"; }
  ScoreEffect Estimate(const TileGroup& word) const override;
};

class Lantern : public Item {
 public:
  std::string Description() const override { return "+3 mult for every\nunique vowel in a word"; }
  ScoreEffect Estimate(const TileGroup& word) const override;
};

class Radio : public Item {
 public:
  std::string Description() const override { return "+5 mult if word contains\nmore than 1 vowel"; }
  ScoreEffect Estimate(const TileGroup& word) const override;
};

class Palette : public Item {
 public:
  // The text below does not read this constant; both say 10 and must change together.
  static constexpr int Mult = 10;

  std::string Description() const override { return "+10 mult for adjectives"; }
  ScoreEffect Estimate(const TileGroup& word) const override;
};

class Steak : public Item {
 public:
  // Repeated by hand as "+7" in the description.
  static constexpr int Mult = 7;

  std::string Description() const override { return "+7 mult for nouns"; }
  ScoreEffect Estimate(const TileGroup& word) const override;
};

class Mask : public Item {
 public:
  static constexpr int Mult = 25;

  std::string Description() const override;
  ScoreEffect Estimate(const TileGroup& word) const override;
};

// Works on single letters through a point multiplier and declares no estimate of its own. As it
// says that it does not read letters, BlankChooser asks it for an effect once per row and reuses
// the answer for the other words.
class Easel : public Item {
 public:
  std::string Description() const override { return "Vowels get 2x points"; }
  bool IsPassive() const override { return true; }
  bool ReadsLetters() const override { return false; }
  float GetLetterPointMultiplier(char letter) const override;
};

}  // namespace odds
