// The number that pops up over whatever has just scored.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "match/ScoreModification.h"

namespace odds {

class Image;
class Label;

class Score : public Component {
 public:
  Ref<Label> scoreText;
  Ref<Object> Emblem;  // stands in for an effect that has no figure
  Ref<Image> bg;
  float displayHoldDuration = 0.2f;
  float scaleTransition = 5;
  Easing scaleEase = Easing::OutBack;

  float DebugNumber = 100;
  ScoreType DebugType = ScoreType::Points;
  bool DebugShow = false;

  void Display(float number, ScoreType type, bool destroy);

 protected:
  void Update() override;

 private:
  void Write(float number, ScoreType type);
  Tween PopInAndOut();
};

}  // namespace odds
