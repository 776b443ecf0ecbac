// What a failing disk, a stray program or a curious player might do to a JSON file.
#pragma once

#include <string>

#include "autoplay/Dice.h"

namespace odds {

struct Damage {
  std::string Text;
  std::string Description;

  static Damage To(const std::string& text, Dice& dice);
};

}  // namespace odds
