// How the automatic player does a thing on either platform: by click and panel, or by dragging.
#pragma once

#include "drive/Driver.h"
#include "engine/ui/Button.h"
#include "items/Item.h"
#include "items/ItemWrapper.h"

namespace odds {

class Hands {
 public:
  explicit Hands(Driver& game) : _game(game) {}

  // Whether it could be pressed.
  bool Press(const Button& button) const {
    if (!button.Interactable || !_game.CanReach(button)) return false;
    _game.Click(button);
    return true;
  }
  void Claim(Draggable& offer) const {
    _game.Settings().Phone ? _game.Drag(offer, "BuyZone") : _game.Click(offer);
  }
  void Use(Item& item) const { ActOn(item, &ItemWrapper::PlayButton, "UseZone"); }
  void Sell(Item& item) const { ActOn(item, &ItemWrapper::SellButton, "SellZone"); }

 private:
  void ActOn(Ref<Item> item, Ref<Button> ItemWrapper::*button, const char* target) const {
    if (_game.Settings().Phone) return _game.Drag(item, target);
    if (!item->Wrapper->IsShown()) _game.Click(item);
    if (item) Press(*(*item->Wrapper.*button));
  }

  Driver& _game;
};

}  // namespace odds
