// One row of the table of word lengths and their levels.
#pragma once

#include <string>

#include "engine/draw/Label.h"

namespace odds {

class WordLengthInfoUI : public Component {
 public:
  Ref<Label> lengthText;
  Ref<Label> levelText;
  Ref<Label> pointsText;
  Ref<Label> multiplierText;

  void SetInfo(int length, int level, int points, int multiplier) {
    lengthText->Text = std::to_string(length);
    levelText->Text = std::to_string(level);
    pointsText->Text = std::to_string(points);
    multiplierText->Text = std::to_string(multiplier);
  }
};

}  // namespace odds
