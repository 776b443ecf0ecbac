// One launch of the game: the scene, the services that it uses, and the order of a frame. There is one world
// at a time. Entry points make and step it; game code goes through Scene, Time, Input and their like.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Object.h"

namespace odds {

class DrawList;
class Platform;

struct WorldSettings {
  std::filesystem::path AssetFolder;
  std::filesystem::path DataFolder;
  uint64_t Seed = 0;
};

class World {
 public:
  // A stall longer than this is played as this long, so that the game does not leap.
  static constexpr float kLongestFrame = 0.1f;

  World(Platform& platform, WorldSettings settings);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  static World& Current();

  using SceneBuilder = std::function<void(Object& root)>;
  void AddScene(std::string name, SceneBuilder builder);
  // Back to front.
  std::vector<std::string> SortingLayers{"Default"};

  void Step(float seconds);
  void Draw(DrawList& list);

  Platform& Host() const { return _platform; }
  const WorldSettings& Settings() const { return _settings; }
  Preferences& Prefs() { return _preferences; }
  InputQueue& Inputs() { return _inputs; }
  const PointerRouter& Pointer() const { return _pointer; }

  // The scene's own operations; see Scene.h.
  void RequestScene(std::string name) { _nextScene = std::move(name); }
  const std::string& SceneName() const { return _sceneName; }
  bool IsSceneEnding() const { return _sceneEnding; }
  Object& SceneRoot() const { return *_sceneRoot; }
  Object& LastingRoot() const { return *_lastingRoot; }
  Object& CameraObject() const { return *_camera; }
  void Build(Object& object, const std::function<void(Object&)>& build);

 private:
  friend class Component;
  friend class Object;

  void Enlist(Component& component);
  void WakeBuilt();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunSwitches();
  static void RunEach(std::vector<Ref<Component>>& list, void (Component::*callback)(),
                      bool Component::*wanted);
  void DestroyDoomed();
  void ClearScene();
  void LoadRequestedScene();

  Platform& _platform;
  WorldSettings _settings;
  Preferences _preferences;
  InputQueue _inputs;
  PointerRouter _pointer;

  std::map<std::string, SceneBuilder> _scenes;
  std::string _sceneName;
  std::string _nextScene;
  bool _sceneEnding = false;
  std::unique_ptr<Object> _lastingRoot;
  std::unique_ptr<Object> _sceneRoot;
  Ref<Object> _camera;

  int _buildDepth = 0;
  std::vector<Ref<Component>> _asleep;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Component>> _lateUpdating;
  struct Switch {
    Ref<Component> Owner;
    bool* Flag = nullptr;
    std::function<void()> Action;
  };
  std::vector<Switch> _switches;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Entity>> _graveyard;
};

}  // namespace odds
