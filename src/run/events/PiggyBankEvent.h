// While the piggy bank is out, everything sells for four times its price.
#pragma once

#include "engine/time/Routine.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class Button;
class Item;

class PiggyBankEvent : public QuestionMarkLevel {
 public:
  Ref<Button> SellButton;

  static bool IsActive() { return _active != nullptr; }

  void Setup() override;
  Tween Teardown() override;
  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 0; }
  std::string GetTitle() const override { return "Piggy Bank"; }
  std::string GetBody() const override { return "Anything you sell here gives you 4 times its sell value"; }
  Routine SellItemSequence(Ref<Item> item);

 protected:
  void Start() override;

 private:
  static inline Ref<PiggyBankEvent> _active;
};

}  // namespace odds
