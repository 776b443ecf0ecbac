// A looping hint on a canvas that shows a drag from one point of the world to another.
#pragma once

#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

class Canvas;

class HighlightDrag : public Singleton<HighlightDrag> {
 public:
  Ref<Object> circleRect;
  Ref<Object> dragZoneRect;  // the bar between the two points
  Ref<Canvas> parentCanvas;
  Ref<Object> parentRect;
  Ref<Object> debugCircle1;  // optional markers of the two points
  Ref<Object> debugCircle2;
  Vec2 startPos{};
  Vec2 endPos{};
  float travelTime = 1;
  float pulseScale = 1.1f;
  float pulseTime = 0.3f;
  Tween animationSequence;
  bool testAnimation = false;
  Vec2 debugStartPos{};
  Vec2 debugEndPos{};

  void Activate(Vec2 worldStart, Vec2 worldEnd);
  void Deactivate();

 protected:
  void HandleAwake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { animationSequence.Kill(); }

 private:
  void BuildLoop();

  bool _wanted = false;
};

}  // namespace odds
