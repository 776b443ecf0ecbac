// The knick-knacks that change the rules of play, or that do something other than score when a word is played.
#pragma once

#include "engine/time/Routine.h"
#include "items/Item.h"

namespace odds {

class Tile;

// Keeps a rule in force for as long as any knick-knack of class T is active, a Joker's copy included.
template <class T>
class RuleKnickKnack : public Item, public HeldEffect {
 protected:
  virtual void SetRule(bool inForce) = 0;

 private:
  void HandleActivate() final {
    if (++_activeCount == 1) SetRule(true);
  }
  void HandleDeactivate() final {
    if (--_activeCount == 0) SetRule(false);
  }

  static inline int _activeCount = 0;
};

class Funnel : public RuleKnickKnack<Funnel> {
 public:
  static constexpr int Mult = 5;

  std::string Description() const override;
  ScoreEffect Estimate(const TileGroup&) const override { return PlusMult(Mult); }

 private:
  void SetRule(bool inForce) override;
};

class Watermelon : public RuleKnickKnack<Watermelon> {
 public:
  std::string Description() const override { return "All words are considered nouns"; }
  bool IsPassive() const override { return true; }
  bool ReadsLetters() const override { return false; }

 private:
  void SetRule(bool inForce) override;
};

class MagicWand : public Item {
 public:
  std::string Description() const override { return "Permanently gain a blank\nwhen you make a 7-letter word"; }
  ScoreEffect Apply(const TileGroup& word) override;
};

// The scorer takes the added tile away again.
class Salt : public Item {
 public:
  std::string Description() const override {
    return "Automatically add an S at\nthe end of the word when valid";
  }
  bool IsPassive() const override { return true; }
  ScoreEffect Estimate(const TileGroup& word) const override;
  ScoreEffect Apply(const TileGroup& word) override;
  // Its estimate adds nothing to any word.
  bool ReadsLetters() const override { return false; }
};

class GumballMachine : public Item {
 public:
  std::string Description() const override {
    return "Creates a sticker when\nyou make a word with\nat least 5 letters.";
  }
  ScoreEffect Estimate(const TileGroup& word) const override;
  ScoreEffect Apply(const TileGroup& word) override;

 private:
  Routine DispenseSticker();
};

class CrystalBall : public Item {
 public:
  std::string Description() const override { return "Enhances a random scored tile"; }
  bool IsPassive() const override { return true; }
  bool ReadsLetters() const override { return false; }
  ScoreEffect Apply(const TileGroup& word) override;

 private:
  void ShowMagicOn(const Tile& tile) const;
};

}  // namespace odds
