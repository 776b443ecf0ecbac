// Does again whatever the knick-knack to its left does.
#pragma once

#include "items/Item.h"

namespace odds {

class Joker : public Item, public HeldEffect {
 public:
  std::string Description() const override { return "Copies ability of the\nKnick Knack to its left"; }
  bool IsPassive() const override { return _leftItem && _leftItem->IsPassive(); }
  ScoreEffect Estimate(const TileGroup& word) const override {
    return _leftItem ? _leftItem->Estimate(word) : std::nullopt;
  }
  ScoreEffect Apply(const TileGroup& word) override {
    return _leftItem ? _leftItem->Apply(word) : std::nullopt;
  }
  bool ReadsLetters() const override { return _leftItem && _leftItem->ReadsLetters(); }
  float GetLetterPointMultiplier(char letter) const override {
    return _leftItem ? _leftItem->GetLetterPointMultiplier(letter) : 1;
  }

 private:
  void HandleActivate() override;
  void HandleDeactivate() override;
  void OnItemZoneChanged() { UpdateLeftItem(); }
  void UpdateLeftItem();
  void ForgetLeftItem();

  Ref<Item> _leftItem;
  // A hidden second copy of a neighbour that has a held effect, so that the effect counts twice.
  Ref<Item> _activeLeftItem;
};

}  // namespace odds
