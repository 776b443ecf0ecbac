/*
 * Runs the coroutines that components start. Start plays a routine up to its first pause; co_await
 * then reaches Pause::await_suspend, which notes on the Running task what it waits for. Update
 * resumes tasks whose wait is over, and FinishFrame resumes those waiting for the end of the frame
 * and drops the finished ones.
 */
#include "engine/time/Routine.h"

#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace odds {

// A started routine, with those that it is waiting on inside it.
struct Task {
  Task(Component& owner, Routine routine)
      : Owner(owner), Epoch(owner._routineEpoch), Outermost(std::move(routine)), Innermost(Outermost._frame) {}

  // Ends with its owner, or when the owner's epoch has moved on since the start; the owner is
  // tested before its epoch is read.
  bool IsOver() const { return Stopped || !Owner || Owner->_routineEpoch != Epoch || Outermost._frame.done(); }

  void Suspend(std::coroutine_handle<> waiting, const Pause& pause) {
    Innermost = waiting;
    WaitingFor = pause;
    // Counted from the moment being played, not from the frame's time, so in a 0.1 s frame waits
    // of 0.03 s fall due at 0.03, 0.06 and 0.09.
    DueAt = Time::Moment() + pause._seconds;
    PausedOnFrame = Time::Frame();
  }

  void Resume(double moment) {
    const Time::MomentScope scope(moment);
    // Put back afterwards, because a routine may start another, whose Resume runs inside this one.
    Task* outer = std::exchange(Running, this);
    Innermost.resume();
    Running = outer;
  }

  // A long frame may hold several short waits.
  void CatchUp() {
    while (!IsOver()) {
      const std::optional<double> due = DueMoment();
      if (!due) return;
      Resume(*due);
    }
  }

  std::optional<double> DueMoment() const {
    const bool laterFrame = Time::Frame() > PausedOnFrame;
    switch (WaitingFor._kind) {
      case Pause::Kind::Seconds: return If(DueAt <= Time::Now() + Time::kSlack, DueAt);
      case Pause::Kind::NextFrame: return If(laterFrame, Time::Now());
      case Pause::Kind::Until: return If(laterFrame && WaitingFor._until(), Time::Now());
      case Pause::Kind::Tween: return If(!WaitingFor._tween.IsActive(), WaitingFor._tween.EndedAt());
      case Pause::Kind::EndOfFrame: break;
    }
    return std::nullopt;
  }

  static std::optional<double> If(bool due, double moment) {
    return due ? std::optional(moment) : std::nullopt;
  }
  bool WaitsForEndOfFrame() const { return WaitingFor._kind == Pause::Kind::EndOfFrame; }

  Ref<Component> Owner;
  uint32_t Epoch;
  Routine Outermost;
  std::coroutine_handle<> Innermost;
  Pause WaitingFor = NextFrame();
  double DueAt = 0;
  uint64_t PausedOnFrame = 0;
  bool Stopped = false;

  static inline Task* Running = nullptr;
};

namespace {

std::vector<std::shared_ptr<Task>> tasks;

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
  // Only a mark: FinishFrame drops the task later, so a routine may stop itself while it runs.
  if (const auto task = _task.lock()) task->Stopped = true;
}

bool Pause::await_ready() const {
  return (_kind == Kind::Tween && !_tween.IsActive()) || (_kind == Kind::Until && _until());
}

void Pause::await_suspend(std::coroutine_handle<> waiting) const { Task::Running->Suspend(waiting, *this); }

namespace Routines {

RoutineHandle Start(Component& owner, Routine routine) {
  if (!owner.Owner().IsActiveInScene()) {
    Log::Error("A routine cannot start on {}, which is inactive", owner.Owner().Name);
    return {};
  }
  // A copy of the pointer, since a routine started inside Resume may make `tasks` move its
  // storage.
  const auto task = tasks.emplace_back(std::make_shared<Task>(owner, std::move(routine)));
  task->Resume(Time::Moment());
  return RoutineHandle(task);
}

// Both walk by index, because a routine may start others.
void Update() {
  for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->CatchUp();
}

void FinishFrame() {
  // The count is fixed first, so what starts during this pass waits for the next frame's end.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (!tasks[i]->IsOver() && tasks[i]->WaitsForEndOfFrame()) tasks[i]->Resume(Time::Now());
  }
  std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

void Clear() { tasks.clear(); }

size_t Count() { return tasks.size(); }

}  // namespace Routines
}  // namespace odds
