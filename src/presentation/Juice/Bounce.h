// Moves something out and back for as long as it is shown.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class Bounce : public Component {
 public:
  Ref<Object> rectTransform;
  Ref<Object> objectTransform;  // bounces when there is no rectTransform
  Vec2 bounceAmount{0, 0.5f};
  float bounceTime = 0.5f;
  Easing bounceEase = Easing::InOutQuad;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Object* Bouncer() const { return rectTransform ? rectTransform : objectTransform; }

  Vec2 _rest{};
};

}  // namespace odds
