// A timed sequence, written as a coroutine and started with Component::StartRoutine. It may co_await Seconds,
// NextFrame, EndOfFrame, Until, a tween (to its end or its kill), another Routine or a RoutineHandle.
//
// Take parameters by value, and hold a Ref to whatever may be destroyed during a wait. GCC 12 destroys a
// lambda or an aggregate twice when it is a temporary inside a co_await expression: give one a name first
// unless it holds only pointers, numbers and Refs.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/Tween.h"

namespace odds {

class Component;
struct Task;

// A started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}
  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<Task> _task;
};

class Pause {
 public:
  enum class Kind { Seconds, NextFrame, EndOfFrame, Until, Tween };

  explicit Pause(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
  explicit Pause(std::function<bool()> until) : _kind(Kind::Until), _until(std::move(until)) {}
  explicit Pause(Tween tween) : _kind(Kind::Tween), _tween(std::move(tween)) {}

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  friend struct Task;

  Kind _kind;
  float _seconds = 0;
  std::function<bool()> _until;
  Tween _tween;
};

inline Pause Seconds(float seconds) {
  return Pause(seconds > 0 ? Pause::Kind::Seconds : Pause::Kind::NextFrame, seconds);
}
inline Pause NextFrame() { return Pause(Pause::Kind::NextFrame); }
inline Pause EndOfFrame() { return Pause(Pause::Kind::EndOfFrame); }
inline Pause Until(std::function<bool()> condition) { return Pause(std::move(condition)); }
inline Pause operator co_await(const Tween& tween) { return Pause(tween); }
inline Pause operator co_await(const RoutineHandle& routine) {
  return Until([routine] { return !routine.IsRunning(); });
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().Caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }

    std::coroutine_handle<> Caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    _frame.promise().Caller = caller;
    return _frame;
  }
  void await_resume() const {}

 private:
  friend struct Task;
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

namespace Routines {
RoutineHandle Start(Component& owner, Routine routine);
void Update();
void FinishFrame();
void Clear();
size_t Count();
}  // namespace Routines

}  // namespace odds
