// Two generous knick-knacks that each come with a promise, and what they turn into when it is broken.
#pragma once

#include "items/Item.h"

namespace odds {

// Changes the number of blanks, of this match too, for as long as it is held.
class Doll : public Item, public HeldEffect {
 protected:
  explicit Doll(int blanks) : _blanks(blanks) {}

 private:
  void HandleActivate() override { AddBlanks(_blanks); }
  void HandleDeactivate() override { AddBlanks(-_blanks); }
  static void AddBlanks(int count);

  int _blanks;
};

class FacelessDoll : public Doll {
 public:
  static constexpr int BLANK_BONUS = 5;

  FacelessDoll() : Doll(BLANK_BONUS) {}
  std::string Description() const override {
    return "+5 blanks.\nOnly play words made of blanks.\n\nYou made a promise.";
  }
  ScoreEffect Apply(const TileGroup& word) override;
};

class CursedDoll : public Doll {
 public:
  static constexpr int BLANK_PENALTY = 2;

  CursedDoll() : Doll(-BLANK_PENALTY) {}
  std::string Description() const override {
    return "-2 blanks. You shouldn't have\nused non-blank tiles.\n\nYou made a promise.";
  }
};

class Promise : public Item {
 public:
  static constexpr int Mult = 50;

  std::string Description() const override;
  ScoreEffect Estimate(const TileGroup& word) const override;
  ScoreEffect Apply(const TileGroup& word) override;
};

class BrokenPromise : public Item {
 public:
  static constexpr int Mult = 0;

  std::string Description() const override;
  ScoreEffect Estimate(const TileGroup&) const override { return EffectOf(ScoreType::MinusMult, Mult); }
};

}  // namespace odds
