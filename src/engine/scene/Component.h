// One behaviour or look of a scene object. A builder fills its public fields; then it wakes.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace odds {

class Object;
class Routine;
class RoutineHandle;

class Component : public Entity {
 public:
  Object& Owner() const { return *_owner; }

  // A component runs (updates, draws, takes the pointer) while it is switched on and its object is active.
  void SetEnabled(bool enabled);
  bool IsSwitchedOn() const { return _switchedOn; }
  bool IsRunning() const { return _running; }

  // Runs the routine up to its first wait. It stops when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);

  std::string TypeName() const;  // for logs

  // Takes this component off its object when the frame ends.
  void DestroyComponent();

  // Shorthands for the owner's operations.
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  void SetActive(bool active);

 protected:
  // Once, when the scene or template that holds it is fully built, active or not, in the order of building.
  virtual void Awake() {}
  // Once, on the first frame in which it runs: before its first Update, and before it is first drawn.
  virtual void Start() {}
  // These two defaults take the component off the frame's lists, so an override must not call them. LateUpdate
  // comes after the frame's updates, routines and tweens.
  virtual void Update() { _wantsUpdate = false; }
  virtual void LateUpdate() { _wantsLateUpdate = false; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // When a scene ends, other objects may already be gone: test every Ref here.
  virtual void OnDestroy() {}

  // A switch for a test or a debugger to set. On the next frame the action runs once and the switch is cleared,
  // even while this component is switched off or its object hidden: a hidden thing can be told to show itself.
  void WatchSwitch(bool& flag, std::function<void()> action);

 private:
  friend class Object;
  friend class World;
  friend struct Task;

  void Wake();
  void RefreshRunning();
  void StopRoutines() { ++_routineEpoch; }
  void End();

  Object* _owner = nullptr;
  uint32_t _routineEpoch = 0;
  bool _switchedOn = true;
  bool _awake = false;
  bool _running = false;
  bool _ended = false;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
};

}  // namespace odds
