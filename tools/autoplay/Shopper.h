// The automatic player's taste in things to buy and to take. It knows what the tooltips say and nothing more.
#pragma once

#include <vector>

#include "autoplay/Dice.h"
#include "autoplay/Hands.h"

namespace odds {

class RewardStage;

class Shopper {
 public:
  Shopper(Driver& game, Dice& dice) : _game(game), _hands(game), _dice(dice) {}

  // Each makes one move.
  void Shop();
  void ChooseReward(const RewardStage& stage);
  // Drags the knick-knacks that multiply behind those that add. False when they are in order.
  bool TidyShelf();
  // The knick-knack that it would miss least, if it holds any.
  static Item* WorstKnickKnack();

 private:
  Draggable* Favourite(const std::vector<Draggable*>& offers, bool mustPay);
  void Take(Draggable& offer);

  Driver& _game;
  Hands _hands;
  Dice& _dice;
};

}  // namespace odds
