// A voice is something that can be struck, plucked or rubbed: a stack of decaying tones and bands of
// noise, all tuned relative to the pitch it is played at.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Dice.h"
#include "Recipe.h"
#include "Signal.h"

namespace odds {

struct Layer {
  bool IsNoise;
  double Ratio;
  double Gain;
  double Attack;
  double Decay;
  double Bend;
  double BendTime;
  double Bite;
  double Focus;
  double Grains;
};

struct Voice {
  // Sounds until it has died away, or is damped after `hold` seconds.
  Signal Play(double pitch, double hold, Dice& dice) const;

  double Release = 0;
  std::vector<Layer> Layers;
};

using Voices = std::map<std::string, Voice>;

Voices ReadVoices(const Recipe& recipe);

}  // namespace odds
