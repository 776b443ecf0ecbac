// A handle to an animation, which plays from the moment it is made. Every callback names an owner and is
// skipped once that owner is gone; a tween whose target is gone does nothing more. Animate.h makes them.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/time/Easing.h"

namespace odds {

class Animation;

enum class Loop { Restart, Yoyo };
// Stop leaves things where they are; Complete jumps to the end and runs the callbacks on the way. A loop has
// no end, and only stops.
enum class KillMode { Stop, Complete };

class Tween {
 public:
  // No animation: every operation on it does nothing, and a wait for it ends at once.
  Tween() = default;
  explicit Tween(std::shared_ptr<Animation> animation) : _animation(std::move(animation)) {}
  explicit operator bool() const { return _animation != nullptr; }

  // OutQuad unless set. A sequence is Linear, and an easing bends its whole timeline.
  Tween Ease(Easing easing) const;
  Tween LoopForever(Loop kind = Loop::Restart) const;
  Tween Id(int id) const;
  // What KillTweensOf finds it by, and what it ends with.
  Tween Target(const Entity* target) const;
  // There is one completion step: this replaces the one before.
  Tween OnComplete(const Entity* owner, std::function<void()> step) const;

  // For sequences. A part is taken over: from then on only the sequence plays or kills it.
  Tween Append(const Tween& part) const;
  Tween Join(const Tween& part) const;  // starts with the part appended last
  Tween Insert(float at, const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(const Entity* owner, std::function<void()> callback) const;

  void Kill(KillMode mode = KillMode::Stop) const;
  bool IsActive() const;  // neither finished nor killed
  double EndedAt() const;

 private:
  std::shared_ptr<Animation> _animation;
};

Tween Sequence();
// The callback runs when the delay ends, before the completion step.
Tween DelayedCall(const Entity* owner, float seconds, std::function<void()> callback);
Tween Wait(float seconds);

// What a tween does: Begin runs when its turn comes, Apply with the eased progress, End however it ends.
struct Motion {
  std::function<void()> Begin;
  std::function<void(float)> Apply;
  std::function<void()> End;
};
Tween Play(const Entity* target, float seconds, Motion motion);

void KillTweens(int id, KillMode mode = KillMode::Stop);
// Moves, turns and scalings have the object as their target; fades and tints have the component.
void KillTweensOf(const Entity* target, KillMode mode = KillMode::Stop);

namespace Tweens {
void Update();
void Clear();
// Stops every tween that names nothing alive, neither as its target, nor as an owner of its callbacks, nor
// through its parts. Once a scene's objects are gone, that is every tween of the scene, and only those.
void StopOrphans();
size_t Count();
// Whether a tween that comes to an end, rather than an endless loop, is moving or fading anything, or took its
// last step in this frame.
bool AnyEnding();
}  // namespace Tweens

}  // namespace odds
