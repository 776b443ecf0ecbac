// The tweens that the game plays. Each starts from the value it finds when its turn comes.
#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class CanvasGroup;
class Renderer;

Tween Move(ObjectArg object, Vec2 world, float seconds);
Tween MoveLocal(ObjectArg object, Vec2 local, float seconds);
Tween MoveLocalX(ObjectArg object, float x, float seconds);
Tween MoveLocalY(ObjectArg object, float y, float seconds);
// Along a Catmull-Rom curve from where the object is through the world points, at an even pace.
Tween MoveAlong(ObjectArg object, std::vector<Vec2> points, float seconds);

Tween Rotate(ObjectArg object, float worldDegrees, float seconds);       // the shortest way
Tween RotateLocal(ObjectArg object, float localDegrees, float seconds);  // the shortest way
Tween RotateBy(ObjectArg object, float degrees, float seconds);          // counting every turn
Tween Scale(ObjectArg object, float scale, float seconds);

// A swing that dies away: `vibrato` half-swings a second, the backward ones `elasticity` times as far.
Tween PunchRotation(ObjectArg object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(ObjectArg object, float amount, float seconds, int vibrato = 10, float elasticity = 1);

struct ShakeStyle {
  float Strength = 1;
  int Vibrato = 10;
  float Randomness = 90;  // degrees by which a jolt may stray from going straight back
  bool FadeOut = true;
};
Tween ShakePosition(ObjectArg object, float seconds, ShakeStyle style);
Tween ShakeRotation(ObjectArg object, float seconds, ShakeStyle style);
Tween ShakeScale(ObjectArg object, float seconds, ShakeStyle style);

Tween Fade(Arg<Renderer> renderer, float alpha, float seconds);
Tween FadeGroup(Arg<CanvasGroup> group, float alpha, float seconds);
Tween Tint(Arg<Renderer> renderer, Color color, float seconds);

Tween Animate(const Entity* target, float from, float to, float seconds, std::function<void(float)> apply);

}  // namespace odds
