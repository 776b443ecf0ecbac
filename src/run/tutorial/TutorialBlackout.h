// The dark sheet over the game while a tutorial track runs. It keeps the pointer off everything but what the
// step has lifted, so that nothing can be bought, skipped or left before its turn; only the board's pictures,
// which choose nothing while pointed at, still show what waits there.
#pragma once

#include "engine/ui/Canvas.h"

namespace odds {

class TutorialBlackout : public Image {
 public:
  // The pointer always passes here: the player can leave the game at any step.
  Ref<Object> Opening;

 protected:
  bool Blocks(Vec2 world) const override;

 private:
  static bool TellsWithoutMoving(const Object& piece);
};

}  // namespace odds
