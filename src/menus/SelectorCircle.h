// One of the dots under the tray carousel.
#pragma once

#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

class SelectorCircle : public Component {
 public:
  static constexpr Color ActiveColor = Color::Hex(0x2A0505);
  static constexpr Color InactiveColor = Color::Hex(0xCFCCC5);

  Ref<Image> Circle;

  void Activate() { TurnTo(ActiveColor); }
  void Deactivate() { TurnTo(InactiveColor); }

 private:
  void TurnTo(Color color) {
    KillTweensOf(Circle);
    Tint(Circle, color, 0.2f);
  }
};

}  // namespace odds
