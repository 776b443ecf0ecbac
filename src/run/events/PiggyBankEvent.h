// While it is on, whatever the player sells flies into a pig and pays fourfold.
#pragma once

#include "engine/time/Routine.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class Item;
class Label;
class PiggyBank;

class PiggyBankEvent : public QuestionMarkLevel {
 public:
  Ref<PiggyBank> PiggyBankObject;
  Ref<Object> PiggyStartPosition;  // shown
  Ref<Object> PiggyEndPosition;    // hidden
  Ref<Button> SellButton;          // ends the event
  Ref<Label> ButtonText;

  static bool IsActive() { return Active() != nullptr; }
  // The event that is buying, if one is.
  static PiggyBankEvent* Active() { return _active; }

  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 0; }
  std::string GetTitle() const override { return "Piggy Bank"; }
  std::string GetBody() override { return "Anything you sell here gives you 4 times its sell value"; }
  void Setup() override;
  Tween Teardown() override;

  // Takes an item that has left its shelf, pays for it and destroys it.
  Routine SellItemSequence(Ref<Item> item);

 protected:
  void Connect() override;

 private:
  Routine FinishOnceAllIsPaid();
  static void SetBuyer(PiggyBankEvent* event);

  static inline Ref<PiggyBankEvent> _active;
  int _salesInFlight = 0;
};

}  // namespace odds
