// Swaps the player's first knick-knack for a random, rarer one.
#pragma once

#include "engine/time/Routine.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class GiftExchange;
class Item;
class Label;

class GiftExchangeEvent : public QuestionMarkLevel {
 public:
  Ref<GiftExchange> GiftExchangeObject;
  Ref<Object> BoxStartPosition;  // shown
  Ref<Object> BoxEndPosition;    // hidden
  Ref<Button> SwapButton;
  Ref<Button> SkipButton;
  Ref<Label> ButtonText;

  // On board 0 this refuses the cells on either side of the start: with a board size of 20, slots
  // 1 and 20. Later boards take any slot, and the size is not looked up for them.
  bool CanBeOffered(int boardIndex, int slotIdx) const override {
    return boardIndex > 0 || !IsNextToStart(0, slotIdx);
  }
  std::string GetTitle() const override { return "Gift Exchange"; }
  // QuestionMarkLevel::Setup asks for this while it fills the card, so whatever the text depends
  // on must be settled before that call.
  std::string GetBody() override;
  void Setup() override;
  Tween Teardown() override;

  void SwapFirstItem();

 protected:
  void Connect() override;
  void Start() override;

 private:
  void OnExchangeCompleted(Item& oldItem);
  void OnItemsChanged();
  void ShowButtonText();
  Routine MoveItemToZoneRoutine();

  Ref<Item> _newItem;
  bool _isExchanging = false;
  std::string _currentBodyText;
};

}  // namespace odds
