/*
 * Starts endless back-and-forth tweens after a random delay: one effect fades a list of sprites,
 * the other moves a model while scaling its shadow.
 */
#include "presentation/IdleEffects.h"

#include "engine/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/time/Animate.h"

namespace odds {

void PulseEffect::Start() {
  DelayedCall(this, Random::Range(0.f, Delay), [this] {
    for (SpriteRenderer* sprite : spriteRenderers) {
      if (!sprite) continue;
      // Until the delay is over, the sprite keeps the opacity it was given.
      sprite->Tint.A = StartOpacity;
      Fade(sprite, EndOpacity, Duration).LoopForever(Loop::Yoyo);
    }
  });
}

void FloatEffect::Awake() {
  // Both children must exist with a SpriteRenderer, as the results are used unchecked.
  ModelSprite = Owner().Find("Model")->Get<SpriteRenderer>();
  ShadowSprite = Owner().Find("Shadow")->Get<SpriteRenderer>();
}

void FloatEffect::Start() {
  DelayedCall(this, Random::Range(0.f, Delay), [this] {
    MoveLocalY(ModelSprite, Y, Duration).LoopForever(Loop::Yoyo);
    Scale(ShadowSprite, ShadowScale, Duration).LoopForever(Loop::Yoyo);
  });
}

}  // namespace odds
