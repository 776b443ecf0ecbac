/*
 * Hooks the sign button at the start, so that a press slides the mask to local x 3.
 */
#include "presentation/Papers.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"

namespace odds {

namespace {
constexpr float kSignedMaskX = 3;
constexpr float kSigningSeconds = 0.65f;
}  // namespace

void Papers::Start() {
  SignButton->OnClick.Add(this, [this] { MoveLocalX(SpriteMask, kSignedMaskX, kSigningSeconds); });
}

}  // namespace odds
