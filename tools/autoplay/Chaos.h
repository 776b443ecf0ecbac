// A restless hand: clicks, drags, types and opens pages at any moment, and never waits for an animation.
#pragma once

#include "autoplay/Dice.h"
#include "drive/Driver.h"

namespace odds {

class Chaos {
 public:
  Chaos(Driver& game, uint64_t seed) : _game(game), _dice(seed) {}

  // Does a few things in quick succession, or nothing.
  void Meddle();

 private:
  void DoOneThing();
  void PressKey();
  void DragAbout();
  void Tap(Vec2 place);
  Vec2 SomewhereInteresting();
  Vec2 Anywhere();
  static bool WouldEndTheRun(Vec2 place);

  Driver& _game;
  Dice _dice;
};

}  // namespace odds
