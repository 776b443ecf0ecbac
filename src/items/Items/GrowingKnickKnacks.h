// The knick-knacks that get better as the run goes on.
#pragma once

#include "items/Items/GrowingKnickKnack.h"

namespace odds {

// Grows by 1 for a final consonant. Its effect passes two gates: Estimate asks whether Grown is
// already above zero, and EffectAt drops a value that is not positive.
class Anchor : public GrowingKnickKnack {
 public:
  Anchor() : GrowingKnickKnack({"Anchor", "accumulatedMult", /*IsWhole=*/true, Logging::WrongType}) {}
  std::string Description() const override;
  // Promises nothing until it has grown once.
  ScoreEffect Estimate(const TileGroup& word) const override {
    return When(Grown > 0, GrowingKnickKnack::Estimate(word));
  }

 private:
  float GrowthFor(const TileGroup& word) const override;
  ScoreEffect EffectAt(float value) const override { return IfPositive(PlusMult(value)); }
};

// The size of its gain is a saved value, not a constant, so both the total and _extraMult have to
// survive a save and a load.
class Bat : public GrowingKnickKnack {
 public:
  // SavedValues spells out this same "mult" key, so the two must change together.
  Bat() : GrowingKnickKnack({"Bat", "mult"}) {}
  std::string Description() const override;
  void LoadCustomData(const CustomData& data) override;

 private:
  float GrowthFor(const TileGroup& word) const override;
  // Replaces the base class's saved values, which is why the total has to be listed again beside
  // the extra one.
  CustomData SavedValues() const override { return {{"mult", Grown}, {"extraMult", _extraMult}}; }

  // What one 3-letter word adds. Description shows this same field, so the text follows a loaded
  // value.
  float _extraMult = 1;
};

// Rewards repeats: a word grows it only from its second play onwards.
class Boomerang : public GrowingKnickKnack {
 public:
  Boomerang() : GrowingKnickKnack({"Boomerang", "mult"}) {}
  std::string Description() const override;

 private:
  float GrowthFor(const TileGroup& word) const override;
  ScoreEffect EffectAt(float value) const override { return IfPositive(PlusMult(value)); }
};

class Moustache : public GrowingKnickKnack {
 public:
  Moustache() : GrowingKnickKnack({.LogName = "Moustache", .Key = "mult", .Logs = Logging::MissingKey}) {}
  std::string Description() const override;

 private:
  float GrowthFor(const TileGroup& word) const override;
};

class Umbrella : public GrowingKnickKnack {
 public:
  Umbrella() : GrowingKnickKnack({.LogName = "Umbrella", .Key = "mult", .Logs = Logging::MissingKey}) {}
  std::string Description() const override;

 private:
  float GrowthFor(const TileGroup& word) const override;
};

// Grows from spending and not from words, so it is also a HeldEffect that subscribes to money
// changes while active.
class CreditCard : public GrowingKnickKnack, public HeldEffect {
 public:
  CreditCard() : GrowingKnickKnack({"CreditCard", "points"}) {}
  std::string Description() const override;

 private:
  // With nothing spent yet the value is 0, and IfPositive then gives no effect at all.
  ScoreEffect EffectAt(float value) const override { return IfPositive(PlusPoints(value)); }
  void HandleActivate() override;
  void HandleDeactivate() override;
  void OnMoneyChanged(int before, int after);
};

class Crwth : public GrowingKnickKnack {
 public:
  // Used by both GrowthFor and Description, so the text can't drift from the real gain.
  static constexpr int PointsPer = 10;

  Crwth() : GrowingKnickKnack({"Crwth", "points", /*IsWhole=*/true}) {}
  std::string Description() const override;

 private:
  float GrowthFor(const TileGroup& word) const override;
  // Has no IfPositive around it, so a total of 0 still gives an effect, of +0 points.
  ScoreEffect EffectAt(float value) const override { return PlusPoints(value); }
};

class Houseplant : public GrowingKnickKnack {
 public:
  // Earned for each vowel, not for each word, so one word can add it several times.
  static constexpr int PointsPer = 5;

  Houseplant() : GrowingKnickKnack({"Houseplant", "points", /*IsWhole=*/true, Logging::Nothing}) {}
  std::string Description() const override;

 private:
  float GrowthFor(const TileGroup& word) const override;
  ScoreEffect EffectAt(float value) const override { return PlusPoints(value); }
};

// What grows is the number of knick-knacks that it has destroyed.
class MonkeyPaw : public GrowingKnickKnack {
 public:
  static constexpr float MultiplierPerDestroy = 1;
  // The limit on Grown, which here counts destroyed items. With 1 added for each, the multiplier
  // tops out at 1 + 1 * 3 = x4.
  static constexpr int MaxDestroyCount = 3;

  MonkeyPaw() : GrowingKnickKnack({"MonkeyPaw", "destroyedItemCount", /*IsWhole=*/true}) {}
  // Starts from 1 so that a paw that has destroyed nothing leaves the score as it is.
  float CurrentMultiplier() const { return 1 + MultiplierPerDestroy * Grown; }
  std::string Description() const override;
  // Shows the multiplier as it stands and leaves out the destruction that Apply may add. A fresh
  // paw estimates x1 but scores x2 if it finds a victim.
  ScoreEffect Estimate(const TileGroup&) const override { return TimesMult(CurrentMultiplier()); }
  // Changes the run's items, unlike Estimate, so it must not be called just to preview a word.
  ScoreEffect Apply(const TileGroup& word) override;

 private:
  // Raises Grown by one only when there was an item to destroy.
  void DestroyAnother();
};

}  // namespace odds
