#include "run/PlayerTile.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/time/Animate.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"

namespace odds {

Tween PlayerTile::MoveTo(Vec2 targetPosition, bool instant) {
  if (!instant && MoveSound) {
    AudioManager::Instance().PlayEffect(MoveSound, /*randomizePitch=*/true);
    HapticManager::Pulse(HapticType::LightImpact);
  }
  // The token rides on the board, which may be sliding, so it aims at a place on the board.
  const Object* board = Owner().Parent();
  const Vec2 place = board ? board->WorldToLocal(targetPosition) : targetPosition;
  const float seconds = instant ? 0 : MoveDuration;
  return Sequence()
      .Append(MoveLocalY(Sprite, LiftOffsetY, seconds / 3).Ease(LiftEase))
      .Join(MoveLocal(this, place, seconds).Ease(MoveEase))
      .AppendInterval(seconds / 3)
      .Append(MoveLocalY(Sprite, 0, seconds * 2 / 3).Ease(DropEase));
}

}  // namespace odds
