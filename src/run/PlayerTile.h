// The player's token, which hops from cell to cell.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace odds {

class SpriteRenderer;

class PlayerTile : public Component {
 public:
  float LiftOffsetY = 0.38f;
  float MoveDuration = 0.5f;
  Easing LiftEase = Easing::OutQuad;
  Easing MoveEase = Easing::InOutQuad;
  Easing DropEase = Easing::InQuad;
  Ref<SpriteRenderer> Sprite;
  Ref<SpriteRenderer> ShadowSprite;
  ClipRef MoveSound = nullptr;

  Tween MoveTo(Vec2 targetPosition, bool instant);
};

}  // namespace odds
