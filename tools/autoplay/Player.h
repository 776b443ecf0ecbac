// A sensible player. It looks at the game afresh before every move, so anything may happen in between, and it
// acts only through the pointer and the keys.
#pragma once

#include <string>

#include "autoplay/Dice.h"
#include "autoplay/Hands.h"
#include "autoplay/Shopper.h"
#include "items/DifficultyDB.h"

namespace odds {

class QuestionMarkLevel;

class Player {
 public:
  Player(Driver& game, uint64_t seed, std::string tray, DifficultyTier tier);

  // One move, or a short wait when there is nothing to do yet.
  void Move();
  // No word at all can be spelled from the run's tiles, so no new hand will help.
  bool HasDeadHand() const { return _hasDeadHand; }

 private:
  void UseMenu();
  bool ClosePage();
  bool UseConsumable();
  void UseTileSticker(Item& sticker);
  void ChooseCell();
  void PlayMatch();
  void AnswerEvent(QuestionMarkLevel& event);
  bool WantsToAccept(const std::string& event);

  Driver& _game;
  Hands _hands;
  Dice _dice;
  Shopper _shopper;
  std::string _tray;
  DifficultyTier _tier;
  bool _hasDeadHand = false;
};

}  // namespace odds
