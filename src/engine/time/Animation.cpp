#include "engine/time/Animation.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/time/Time.h"

namespace odds {
namespace {

constexpr double kPastTheEnd = 1e-3;

}  // namespace

void OwnedCall::operator()() const {
  if (!Call || Owner.IsDead()) return;
  const auto copy = Call;  // the call may replace itself
  copy();
}

void Animation::PlayTo(double origin, double elapsed) {
  if (_over) return;
  if (Target.IsDead()) return Stop();
  const double played = elapsed + Time::kSlack;
  if (played < 0) return;
  if (!std::exchange(_begun, true) && Action.Begin) Action.Begin();

  while (true) {
    const double loopStart = static_cast<double>(Length) * _loop;
    const double loopOrigin = origin + loopStart;
    if (played < loopStart + Length) {
      return ShowLoop(loopOrigin, static_cast<float>(std::max(0., played - Time::kSlack - loopStart)));
    }
    ShowLoop(loopOrigin, Length);
    if (_over) return;
    if (!Looping || Length <= 0) return Finish(loopOrigin + Length);
    ++_loop;
    _reached = 0;
    if (Looping == Loop::Restart || _loop % 2 == 0) {
      for (const Part& part : Parts) part.What->Rewind();
    }
  }
}

void Animation::ShowLoop(double loopOrigin, float time) {
  if (Looping == Loop::Yoyo && _loop % 2 == 1) return ShowAgain(Length - time);
  const float progress = ProgressAt(time);
  if (Action.Apply) Action.Apply(progress);
  // A sequence never runs backwards, even when its easing overshoots and returns.
  _reached = std::max(_reached, Curve == Easing::Linear ? time : std::min(progress, 1.f) * Length);
  PlayParts(loopOrigin, _reached);
}

void Animation::PlayParts(double loopOrigin, float time) {
  for (size_t i = 0; i < Parts.size() && !_over && Parts[i].At <= time + Time::kSlack; ++i) {
    const Part& part = Parts[i];
    if (part.What->_over) continue;
    // At the end every part ends, whatever rounding has made of the sums.
    part.What->PlayTo(loopOrigin + part.At, time >= Length ? part.What->Length + kPastTheEnd : time - part.At);
  }
}

// Shows a time that has been played before, without its callbacks.
void Animation::ShowAgain(float time) {
  if (Target.IsDead()) return;
  const float progress = ProgressAt(time);
  if (Action.Apply) Action.Apply(progress);
  for (const Part& part : Parts | std::views::reverse) {
    const float partTime = progress * Length - part.At;
    if (partTime < part.What->Length) part.What->ShowAgain(std::max(partTime, 0.f));
  }
}

// The starting values stay as they were first found, so every loop is the same.
void Animation::Rewind() {
  _over = false;
  _loop = 0;
  _reached = 0;
  for (const Part& part : Parts) part.What->Rewind();
}

void Animation::Finish(double at) {
  const Time::MomentScope moment(at);
  Stop();
  Finale();
  Completion();
}

void Animation::Complete() {
  if (Looping) return Stop();
  // One of its own callbacks may ask again; the rest of them must still run.
  if (std::exchange(_completing, true)) return;
  // Whatever is left of it happens now.
  PlayTo(Time::Moment(), Length + kPastTheEnd);
}

void Animation::Stop() {
  if (std::exchange(_over, true)) return;
  EndedAt = Time::Moment();
  if (_begun && Action.End && !Target.IsDead()) Action.End();
  for (const Part& part : Parts) part.What->Stop();
}

}  // namespace odds
