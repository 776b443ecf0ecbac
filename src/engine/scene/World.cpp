/*
 * Holds the one live World and plays its frames in a fixed order: input, starts, updates,
 * switches, routines, tweens, late updates, and only then destruction and a change of scene. A
 * component comes in through Enlist, is woken once no build is under way, and is started by the
 * next RunStarts that finds it running, which also puts it on both update lists. The lists hold
 * Refs, which read as null once their target is gone, so a pass can skip and drop the dead. A
 * replaced scene stays in _graveyard until the step ends.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Renderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/DebugGui.h"

namespace odds {
namespace {

World* current = nullptr;

}  // namespace

World& World::Current() {
  assert(current);
  return *current;
}

Platform& Platform::Current() { return World::Current().Host(); }

Preferences& Preferences::Current() { return World::Current().Prefs(); }

World::World(Platform& platform, WorldSettings settings)
    : _platform(platform),
      _settings(std::move(settings)),
      _preferences(_settings.DataFolder / Preferences::kFileName),
      _lastingRoot(std::make_unique<Object>("Lasting")),
      _sceneRoot(std::make_unique<Object>("Scene")),
      _camera(_lastingRoot->AddChild("Camera")) {
  // The initialisers above ran before `current` was set, so nothing that they call may ask for
  // World::Current().
  assert(!current);
  current = this;
  Time::Restart();
  Random::Seed(_settings.Seed);
}

World::~World() {
  ClearScene();
  _lastingRoot->DestroyChildrenNow();
  Routines::Clear();
  Tweens::Clear();
  _graveyard.clear();
  // Last, because callbacks run by the teardown may still ask for the current world.
  current = nullptr;
}

void World::AddScene(std::string name, SceneBuilder builder) { _scenes[std::move(name)] = std::move(builder); }

void World::Step(float seconds) {
  // A stall of 0.25 s plays as 0.1 s, and a negative step as none.
  Time::Advance(std::clamp(seconds, 0.f, kLongestFrame));
  DebugGui::BeginFrame();
  _inputs.BeginFrame();
  _pointer.Route(_inputs.Frame());
  BoxCollider::UpdateTriggers();
  RunStarts();
  RunUpdates();
  RunSwitches();
  Routines::Update();
  Tweens::Update();
  RunLateUpdates();
  Routines::FinishFrame();
  DestroyDoomed();
  LoadRequestedScene();
  _graveyard.clear();
}

void World::Draw(DrawList& list) {
  const Affine toScreen = Camera::ToScreen();
  list.Quads.clear();
  list.Stage = toScreen * Camera::Stage();
  for (const auto& [renderer, opacity] : DrawOrder()) {
    if (opacity * renderer->Tint.A > 0) renderer->Emit(list, toScreen * renderer->Owner().ToWorld(), opacity);
  }
  DebugGui::Emit(list);
}

void World::Build(Object& object, const std::function<void(Object&)>& build) {
  // Builds may nest: only when the outermost returns is the depth 0 again, and everything added is
  // woken together.
  ++_buildDepth;
  build(object);
  --_buildDepth;
  WakeBuilt();
}

void World::Enlist(Component& component) {
  _asleep.emplace_back(component);
  _unstarted.emplace_back(component);
  WakeBuilt();
}

void World::WakeBuilt() {
  if (_buildDepth > 0) return;
  // Wake may add components, which come back here through Enlist; taking the list first keeps that
  // from disturbing this loop.
  for (const Ref<Component>& component : std::exchange(_asleep, {})) {
    if (component) component->Wake();
  }
}

// The lists are walked by index because a callback may add to them.
void World::RunStarts() {
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i];
    // One that is not running yet keeps its place and is tried again at the next call.
    if (!component || !component->_running) continue;
    _unstarted[i] = nullptr;
    _updating.emplace_back(component);
    _lateUpdating.emplace_back(component);
    component->Start();
  }
  std::erase_if(_unstarted, [](const Ref<Component>& component) { return !component; });
}

void World::RunUpdates() { RunEach(_updating, &Component::Update, &Component::_wantsUpdate); }

// An action may watch another switch, so the list is walked by index and each action is taken out first.
void World::RunSwitches() {
  for (size_t i = 0; i < _switches.size(); ++i) {
    // The flag is lowered before the action, so raising it again inside the action counts for the
    // next frame.
    if (!_switches[i].Owner || !std::exchange(*_switches[i].Flag, false)) continue;
    const std::function<void()> action = _switches[i].Action;
    action();
  }
  std::erase_if(_switches, [](const Switch& watched) { return !watched.Owner; });
}

void World::RunLateUpdates() {
  // What the frame made or showed is about to be drawn, so it must not wait for the next one to start.
  RunStarts();
  RunEach(_lateUpdating, &Component::LateUpdate, &Component::_wantsLateUpdate);
}

void World::RunEach(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::*wanted) {
  bool anyDone = false;
  for (Component* component : list) {
    if (component && component->_running) (component->*callback)();
    // The flag is read after the callback, which may have lowered it; a component that is merely
    // not running keeps its place.
    anyDone |= !component || !(component->*wanted);
  }
  if (!anyDone) return;
  std::erase_if(list, [wanted](Component* component) { return !component || !(component->*wanted); });
}

void World::DestroyDoomed() {
  // Destroying one thing may doom others, so this goes round until both lists stay empty.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (Component* component : std::exchange(_doomedComponents, {})) {
      if (component) component->Owner().Detach(*component);
    }
    for (Object* object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void World::ClearScene() {
  _sceneEnding = true;
  _sceneRoot->EndComponents();
  _sceneRoot->DestroyChildrenNow();
  _sceneEnding = false;
  _sceneRoot->RetireAll();
  // What outlives the scene goes on moving as it would have.
  Tweens::StopOrphans();
  _graveyard.push_back(std::exchange(_sceneRoot, std::make_unique<Object>("Scene")));
}

void World::LoadRequestedScene() {
  if (_nextScene.empty()) return;
  // Taken out before the builder runs, so a scene that it asks for is kept for the next step.
  const std::string name = std::exchange(_nextScene, {});
  const auto scene = _scenes.find(name);
  if (scene == _scenes.end()) {
    Log::Error("There is no scene named {}", name);
    return;
  }
  ClearScene();
  _sceneName = name;
  Build(*_sceneRoot, scene->second);
  // Nobody sees or presses a scene that has not started.
  RunLateUpdates();
  DestroyDoomed();
}

}  // namespace odds
