// One line of what a won match pays.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/time/Tween.h"

namespace odds {

class Label;

struct EarningLineItemData {
  static constexpr int kNoQuantity = -1;

  int Quantity = kNoQuantity;
  std::string Name;
  int Amount = 0;

  bool operator==(const EarningLineItemData&) const = default;
};

class EarningLineItem : public Component {
 public:
  Ref<Label> QuantityLabel;
  Ref<Label> NameLabel;
  Ref<Label> AmountLabel;
  std::vector<ClipRef> CashSounds;

  // Fills the labels and hides them until Show.
  void Initialize(int quantity, std::string name, int amount);
  Tween Show();
};

}  // namespace odds
