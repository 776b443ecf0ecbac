/*
 * Owns the list of playing animations and steps it. NewAnimation adds to the list, and the Tween
 * handed back shares that animation, so the chained setters change it through whichever copy they
 * are called on. Insert turns an animation into a part of another, after which the list lets go of
 * it and its sequence holds it. Killing does not take an entry out: Update and StopOrphans erase
 * what is over after their loops, since callbacks may add to the list meanwhile.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/time/Animation.h"
#include "engine/time/Time.h"

namespace odds {
namespace {

// In the order they were made: where two write the same value, the later one shows.
std::vector<std::shared_ptr<Animation>> playing;
// The frame in whose update a tween that comes to an end took its last step.
std::optional<uint64_t> lastStepOn;

// The start is Moment, not Now: made by a callback that was due at 2.99 while Now is 3.00, it
// starts at 2.99 and the 0.01 s is carried on.
std::shared_ptr<Animation> NewAnimation(float seconds) {
  auto animation = playing.emplace_back(std::make_shared<Animation>());
  animation->Length = std::max(seconds, 0.f);
  animation->StartedAt = Time::Moment();
  return animation;
}

template <class Predicate>
void KillWhere(KillMode mode, Predicate matches) {
  // By index and up to today's count: a completion may start new tweens.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    // The temporary Tween holds its own share, which keeps the animation alive whatever its
    // callbacks do to the list.
    if (!playing[i]->IsPart && matches(*playing[i])) Tween(playing[i]).Kill(mode);
  }
}

// Whether it still has anyone to play for: its target, an owner of its callbacks, or one of its parts'.
bool NamesTheLiving(const Animation& animation) {
  return animation.Target.IsAlive() || animation.Finale.Owner.IsAlive() ||
         animation.Completion.Owner.IsAlive() ||
         std::ranges::any_of(animation.Parts,
                             [](const Animation::Part& part) { return NamesTheLiving(*part.What); });
}

// A plain wait or delayed call has no Apply and does not count. A sequence counts only while a
// moving part of it is not over, so a trailing interval does not.
bool Moves(const Animation& animation) {
  return animation.Action.Apply || std::ranges::any_of(animation.Parts, [](const Animation::Part& part) {
           return !part.What->IsOver() && Moves(*part.What);
         });
}

bool IsEnding(const Animation& animation) {
  return !animation.IsPart && !animation.Looping && !animation.IsOver() && Moves(animation);
}

}  // namespace

Tween Tween::Ease(Easing easing) const {
  if (_animation) _animation->Curve = easing;
  return *this;
}

Tween Tween::LoopForever(Loop kind) const {
  if (_animation) _animation->Looping = kind;
  return *this;
}

Tween Tween::Id(int id) const {
  if (_animation) _animation->Id = id;
  return *this;
}

Tween Tween::Target(const Entity* target) const {
  if (_animation) _animation->Target = IdentityOf(target);
  return *this;
}

Tween Tween::OnComplete(const Entity* owner, std::function<void()> step) const {
  if (_animation) _animation->Completion = {IdentityOf(owner), std::move(step)};
  return *this;
}

Tween Tween::Append(const Tween& part) const {
  if (!_animation) return *this;
  // The old end becomes the start of this part and of a later Join. At length 2, a part of 1 s
  // starts at 2 and the length becomes 3; a part joined next starts at 2 as well.
  _animation->LastAppendedAt = _animation->Length;
  return Join(part);
}

Tween Tween::Join(const Tween& part) const {
  return _animation ? Insert(_animation->LastAppendedAt, part) : *this;
}

Tween Tween::Insert(float at, const Tween& part) const {
  if (!_animation || !part) return *this;
  auto& parts = _animation->Parts;
  // Keeps the parts sorted by start. The upper bound puts a new part behind those with the same
  // start, so equal starts stay in the order of insertion.
  parts.insert(std::ranges::upper_bound(parts, at, {}, &Animation::Part::At), {at, part._animation});
  part._animation->IsPart = true;
  // The part's length is read now: lengthening the part afterwards does not stretch this sequence.
  _animation->Length = std::max(_animation->Length, at + part._animation->Length);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // At length 2, an interval of 0.5 leaves LastAppendedAt at 2 and the length at 2.5. Append then
  // starts after the gap, but Join starts with it.
  if (_animation) _animation->LastAppendedAt = std::exchange(_animation->Length, _animation->Length + seconds);
  return *this;
}

Tween Tween::AppendCallback(const Entity* owner, std::function<void()> callback) const {
  return _animation ? Append(DelayedCall(owner, 0, std::move(callback))) : *this;
}

void Tween::Kill(KillMode mode) const {
  // A copy, since a callback may overwrite this handle.
  const std::shared_ptr<Animation> animation = _animation;
  if (!animation || animation->IsPart) return;
  mode == KillMode::Complete ? animation->Complete() : animation->Stop();
}

bool Tween::IsActive() const { return _animation && !_animation->IsOver(); }

double Tween::EndedAt() const { return _animation ? _animation->EndedAt : Time::Moment(); }

// A sequence is a wait of no length, which its parts and intervals stretch.
Tween Sequence() { return Wait(0); }

Tween Wait(float seconds) { return Tween(NewAnimation(seconds)); }

Tween DelayedCall(const Entity* owner, float seconds, std::function<void()> callback) {
  const auto animation = NewAnimation(seconds);
  animation->Finale = {IdentityOf(owner), std::move(callback)};
  return Tween(animation);
}

Tween Play(const Entity* target, float seconds, Motion motion) {
  const auto animation = NewAnimation(seconds);
  animation->Action = std::move(motion);
  return Tween(animation).Target(target).Ease(Easing::OutQuad);
}

void KillTweens(int id, KillMode mode) {
  // Id 0 never matches, so tweens cannot be killed as a group by it.
  if (id != 0) KillWhere(mode, [id](const Animation& animation) { return animation.Id == id; });
}

void KillTweensOf(const Entity* target, KillMode mode) {
  if (!target) return;
  // The identity is taken once, before the loop, so the comparisons do not read the target again
  // if a completion destroys it.
  KillWhere(mode,
            [handle = target->Identity()](const Animation& animation) { return animation.Target == handle; });
}

namespace Tweens {

void Update() {
  // The count is fixed first: tweens that callbacks add are played from the next update on.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    // This refers to the animation itself, not to its slot in the list, which may move when a
    // callback adds a tween.
    Animation& animation = *playing[i];
    if (animation.IsPart) continue;
    // Asked before the step, because IsEnding is false for an animation that is over.
    const bool isEnding = IsEnding(animation);
    animation.PlayTo(animation.StartedAt, Time::Now() - animation.StartedAt);
    if (isEnding && animation.IsOver()) lastStepOn = Time::Frame();
  }
  std::erase_if(playing, [](const auto& animation) { return animation->IsPart || animation->IsOver(); });
}

void Clear() {
  lastStepOn.reset();
  // The list is emptied before anything stops, so a tween made by an End callback lands in the new
  // list and does not disturb this loop.
  for (const auto& animation : std::exchange(playing, {})) animation->Stop();
}

void StopOrphans() {
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    if (!playing[i]->IsPart && !NamesTheLiving(*playing[i])) playing[i]->Stop();
  }
  std::erase_if(playing, [](const auto& animation) { return animation->IsOver(); });
}

size_t Count() { return playing.size(); }

bool AnyEnding() {
  // The tween that took its last step is already erased by now; lastStepOn keeps the answer true
  // for the rest of that frame.
  return lastStepOn == Time::Frame() ||
         std::ranges::any_of(playing, [](const auto& animation) { return IsEnding(*animation); });
}

}  // namespace Tweens
}  // namespace odds
