// Endless motions that keep a still scene alive. Each waits up to `Delay` seconds before it begins, so that
// neighbours do not move in step.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace odds {

class SpriteRenderer;

// Sprites that breathe in opacity.
class PulseEffect : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  float StartOpacity = 0.5f;
  float EndOpacity = 1;
  float Duration = 1;
  float Delay = 0;

 protected:
  void Start() override;
};

// The child "Model" hovers over the child "Shadow".
class FloatEffect : public Component {
 public:
  float Duration = 1;
  float Y = 0;
  float ShadowScale = 1;
  float Delay = 0;
  Ref<SpriteRenderer> ModelSprite;
  Ref<SpriteRenderer> ShadowSprite;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace odds
