// A pulsing ring on a canvas that marks an object in the world and follows it.
#pragma once

#include <optional>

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
  // At 0 or more, the ring takes the shape of what it marks, this many canvas units wider on every side, so
  // that it covers none of its neighbours; below 0 it keeps its own size.
  float Padding = -1;
  // A pointer at a corner of the ring: the first corner, clockwise from the lower right, at which it stays
  // inside the window.
  Ref<Object> Hand;

  void Activate(ObjectArg worldTarget);
  void Deactivate();
  Object* Target() const { return _target; }
  // Where the ring and the hand are, or are on their way to: nothing while it is hidden.
  std::optional<Rect> Covers() const;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void StartPulses();
  void Place();
  void PlaceHand(const Rect& ring, Vec2 shift);

  Ref<Object> _target;
  Vec2 _targetPosition{};
  Rect _covers{};
};

}  // namespace odds
