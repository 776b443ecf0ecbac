/*
 * Leads a component from Wake through OnEnable and OnDisable to End. RefreshRunning works out from
 * the flags and the owner whether it runs, and calls a hook only when the answer changes.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/TypeName.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

namespace odds {

void Component::SetEnabled(bool enabled) {
  _switchedOn = enabled;
  RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

std::string Component::TypeName() const { return SimpleTypeName(typeid(*this)); }

void Component::WatchSwitch(bool& flag, std::function<void()> action) {
  // The flag's address is kept, so the flag must live as long as the watch.
  World::Current()._switches.push_back({this, &flag, std::move(action)});
}

void Component::DestroyComponent() { World::Current()._doomedComponents.emplace_back(this); }

Vec2 Component::Position() const { return _owner->Position(); }
void Component::SetPosition(Vec2 world) { _owner->SetPosition(world); }
Vec2 Component::LocalPosition() const { return _owner->LocalPosition(); }
void Component::SetLocalPosition(Vec2 local) { _owner->SetLocalPosition(local); }
void Component::SetActive(bool active) { _owner->SetActive(active); }

void Component::Wake() {
  if (_ended) return;
  // Set before Awake, so that a SetEnabled inside it takes effect at once.
  _awake = true;
  Awake();
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = _awake && !_ended && _switchedOn && _owner->IsActiveInScene();
  if (running == _running) return;
  // Stored before the hook: if OnEnable calls SetEnabled(false), the nested call sees a running
  // component and calls OnDisable.
  _running = running;
  running ? OnEnable() : OnDisable();
}

void Component::End() {
  if (std::exchange(_ended, true)) return;
  StopRoutines();
  // With `_ended` set this can only switch off, so OnDisable comes before OnDestroy.
  RefreshRunning();
  if (_awake) OnDestroy();
}

}  // namespace odds
