// The knick-knacks that reward what lies on the table and in the player's pockets, whatever word is spelled.
#pragma once

#include "items/Item.h"

namespace odds {

// Lets a subclass supply only Bonus. Estimate is final and drops the word, which is what allows
// ReadsLetters to answer false for the whole family: a bonus must therefore never depend on how
// the word is spelled.
class TableKnickKnack : public Item {
 public:
  ScoreEffect Estimate(const TileGroup&) const final { return Bonus(); }
  bool ReadsLetters() const final { return false; }

 protected:
  // Called for every estimate, so it has to stay const and free of side effects.
  virtual ScoreEffect Bonus() const = 0;
};

class Sphinx : public TableKnickKnack {
 public:
  static constexpr float Mult = 3;

  std::string Description() const override { return "x3 mult if there are no\nletters left in your tray"; }
  ScoreEffect Bonus() const override;
};

class BlankKeyboard : public TableKnickKnack {
 public:
  std::string Description() const override { return "X3 mult for words\nmade of all blanks"; }
  ScoreEffect Bonus() const override;
};

// Counts blanks on the field, so its bonus follows the tiles laid there and not the word passed to
// Estimate.
class UnusedFilm : public TableKnickKnack {
 public:
  std::string Description() const override { return "+5 mult for every blank played"; }
  ScoreEffect Bonus() const override;
};

class Axe : public TableKnickKnack {
 public:
  static constexpr int MultPerWoodenTile = 5;

  // Static, so the count can be had without holding an Axe.
  static int CountAllWoodenTiles();
  std::string Description() const override { return "+5 mult for every\nWood tile you have"; }
  ScoreEffect Bonus() const override { return IfPositive(PlusMult(MultPerWoodenTile * CountAllWoodenTiles())); }
};

class Pickaxe : public TableKnickKnack {
 public:
  static constexpr int MultPerMarbleTile = 5;

  static int CountAllMarbleTiles();
  std::string Description() const override { return "+5 mult for every\nMarble tile you have"; }
  ScoreEffect Bonus() const override { return IfPositive(PlusMult(MultPerMarbleTile * CountAllMarbleTiles())); }
};

class Chip : public TableKnickKnack {
 public:
  // The size that the bag is measured against. Description prints it too, so the text follows a
  // change of this value.
  int StartingBagSize = 21;
  float MultPer = 2;

  int MissingTiles() const;
  // Two missing tiles at 2 each give +4.
  float Mult() const { return MultPer * static_cast<float>(MissingTiles()); }
  std::string Description() const override;
  // A full or oversized bag gives no effect instead of +0.
  ScoreEffect Bonus() const override { return When(MissingTiles() > 0, PlusMult(Mult())); }
};

class Purse : public TableKnickKnack {
 public:
  std::string Description() const override;
  // Tells callers that the bonus depends on money, which ReadsLetters can't express.
  bool ReadsTheMoney() const override { return true; }
  ScoreEffect Bonus() const override;
};

class PoolRack : public TableKnickKnack {
 public:
  float MultPer = 0.25f;

  float Mult() const;
  std::string Description() const override;
  // Needs no guard, because the multiplier starts at 1 when no ball has been used.
  ScoreEffect Bonus() const override { return TimesMult(Mult()); }
};

// Needs a held effect only for its text: a clef that comes or goes changes the multiplier shown on
// the panel.
class Piano : public TableKnickKnack, public HeldEffect {
 public:
  static constexpr float MultPerClef = 1.5f;

  static int CountClefItems();
  static int ClefItemCount() { return CountClefItems(); }
  // Multiplies by the number of clefs and does not compound: two give 1.5 * 2 = X3, not X2.25.
  static float CurrentMultiplier() { return MultPerClef * static_cast<float>(ClefItemCount()); }
  std::string Description() const override;
  // Without a clef the product is 0, and IfPositive keeps that from wiping out the score.
  ScoreEffect Bonus() const override { return IfPositive(TimesMult(CurrentMultiplier())); }

 private:
  void HandleActivate() override;
  void HandleDeactivate() override;
  // The multiplier is counted afresh on each call, so only the displayed text needs updating.
  void OnItemZoneChanged() { RefreshPanel(); }
};

}  // namespace odds
