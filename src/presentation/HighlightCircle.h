// A pulsing ring on a canvas that marks an object in the world and follows it.
#pragma once

#include "engine/time/Easing.h"
#include "words/Singleton.h"

namespace odds {

class Image;

class HighlightCircle : public Singleton<HighlightCircle> {
 public:
  Ref<class Image> Image;
  float StartAlpha = 0.25f;
  float EndAlpha = 0.5f;
  float Duration = 1;
  float Scale = 1.2f;
  float BounceDuration = 1;
  Easing Ease = Easing::InOutSine;
  Vec2 Offset{0, 20};
  bool Debug = false;

  void Activate(ObjectArg worldTarget);
  void Deactivate();
  Object* Target() const { return _target; }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void StartPulses();
  void Place();

  Ref<Object> _target;
  Vec2 _targetPosition{};
};

}  // namespace odds
