// The dark sheet over the game while a tutorial track runs. It keeps the pointer off everything but what the
// step has lifted, so that nothing can be bought, skipped or left before its turn.
#pragma once

#include "engine/ui/Canvas.h"

namespace odds {

class TutorialBlackout : public Image {
 public:
  // The pointer always passes here: the player can leave the game at any step.
  Ref<Object> Opening;

 protected:
  bool Blocks(Vec2 world) const override;
};

}  // namespace odds
