/*
 * Plays the shake and fades the answer in and out. A shake runs as a routine that ends by raising
 * OnShakeCompleted; showing the answer is left to whoever listens. Both fades go through
 * FadeTriangle, which keeps one running at a time.
 */
#include "run/events/Magic8Ball.h"

#include <algorithm>
#include <cctype>

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"

namespace odds {

void Magic8Ball::Shake() {
  if (!_isShaking) StartRoutine(ShakeSequence());
}

Routine Magic8Ball::ShakeSequence() {
  _isShaking = true;
  _isInteractable = false;
  if (!ShakeSounds.empty()) {
    AudioManager::Instance().RandomSoundEffect(ShakeSounds);
    HapticManager::Pulse(HapticType::MediumImpact);
  }
  const ShakeStyle style{ShakeStrength, ShakeVibrato, ShakeRandomness, ShakeFadeOut};
  co_await ShakePosition(this, ShakeDuration, style);
  co_await Seconds(TriangleFadeDuration);
  // Cleared before the event is raised, so that a listener may start another shake at once.
  _isShaking = false;
  OnShakeCompleted.Raise();
}

void Magic8Ball::ShowTriangle(std::string message) {
  // Taken as unsigned char because toupper is undefined for the negative values a plain char can
  // hold.
  std::ranges::transform(message, message.begin(), [](unsigned char c) { return std::toupper(c); });
  triangleText->Text = std::move(message);
  SetTriangleActive(true);
  FadeTriangle(1);
}

void Magic8Ball::HideTriangle() {
  // The objects stay active until the fade has ended; switching them off first would hide it.
  FadeTriangle(0).OnComplete(this, [this] { SetTriangleActive(false); });
}

Tween Magic8Ball::FadeTriangle(float alpha) {
  // Without this, a hide still under way could finish after a new show and switch off the triangle
  // just shown.
  _fade.Kill();
  return _fade = Sequence()
                     .Append(Fade(TriangleSprite, alpha, TriangleFadeDuration))
                     .Join(Fade(triangleText, alpha, TriangleFadeDuration));
}

void Magic8Ball::SetTriangleActive(bool active) {
  Triangle->SetActive(active);
  triangleCanvas->SetActive(active);
}

}  // namespace odds
