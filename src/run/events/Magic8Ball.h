// The ball that is shaken for an answer, which floats up in its window.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace odds {

class Canvas;
class Label;
class SpriteRenderer;

class Magic8Ball : public Component {
 public:
  // Comes once per shake, after the shake and a pause of TriangleFadeDuration: 1 + 0.5 = 1.5
  // seconds with the defaults.
  Event<> OnShakeCompleted;

  float ShakeDuration = 1;
  float ShakeStrength = 0.5f;
  int ShakeVibrato = 10;
  float ShakeRandomness = 90;
  bool ShakeFadeOut = true;
  float TriangleFadeDuration = 0.5f;

  Ref<Object> Triangle;
  Ref<SpriteRenderer> TriangleSprite;
  Ref<Label> triangleText;
  Ref<Canvas> triangleCanvas;
  // Magic8BallEvent picks one at random and fills in {0}, so a length of 5 gives "DESTINY FAVORS
  // 5". The text is parsed as a format string at run time, and a malformed one throws.
  std::vector<std::string> Responses{"DESTINY FAVORS {0}"};  // with the word length
  std::vector<ClipRef> ShakeSounds;

  void Shake();
  void ShowTriangle(std::string message);
  void ShowResponse(std::string response) { ShowTriangle(std::move(response)); }
  void HideTriangle();
  void SetBasePosition(Vec2 world) { SetPosition(world); }
  void SetInteractable(bool interactable) { _isInteractable = interactable; }

 protected:
  void Awake() override { HideTriangle(); }

 private:
  Routine ShakeSequence();
  Tween FadeTriangle(float alpha);
  void SetTriangleActive(bool active);

  // Set for the length of a shake; calls to Shake in that time are ignored.
  bool _isShaking = false;
  bool _isInteractable = false;
  // The latest fade, kept so that the next one can stop it.
  Tween _fade;
};

}  // namespace odds
