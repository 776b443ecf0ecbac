// Plays the real game without a window, in virtual time, through the real input queue. Every gesture steps
// the frames that it takes. One aimed at something missing, hidden or covered throws a DriveError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/paint/FrameLoop.h"
#include "engine/scene/World.h"
#include "scenes/Launch.h"

namespace odds {

class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a gesture is aimed at: an object, a component's object, or a name. Among several objects of one name
// it is the first that can be reached; "Shop/Anchor" is an Anchor anywhere below a Shop.
class Target {
 public:
  Target(std::string name) : _name(std::move(name)) {}
  Target(const char* name) : _name(name) {}
  Target(Object& object) : _name(object.Name), _object(object) {}
  Target(const Component& component) : Target(component.Owner()) {}
  template <class T>
  Target(const Ref<T>& ref) : Target(*ref) {}

  const std::string& Name() const { return _name; }
  // The objects that it could mean, active or not, in the order of the scene.
  std::vector<Object*> Candidates() const;

 private:
  std::string _name;
  std::optional<Ref<Object>> _object;
};

class Driver {
 public:
  struct Options {
    bool Phone = false;  // the pointer is then a finger
    uint64_t Seed = 1;
    std::filesystem::path DataFolder;  // when empty, a temporary one that goes with the driver
    Vec2 ScreenSize{};                 // when zero, 1920 x 1080, or 2340 x 1080 for a phone
    float FrameSeconds = 1.f / 60;
    std::string CommunityUrl;
    std::filesystem::path AssetFolder;  // when empty, the built ones
  };
  using Launcher = std::function<void(World&, const LaunchOptions&)>;

  // Launches the game and steps to its title screen. Another launcher sets up something else to drive.
  explicit Driver(Options options, Launcher launcher = Launch);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Ends the game without warning and starts it again on the same data folder. `between` runs while it is
  // down.
  void Relaunch(const std::function<void()>& between = {});

  void Click(const Target& target);
  void Hover(const Target& target);  // a finger cannot hover: on a phone this is a hold
  void Hold(const Target& target, float seconds = 0.6f);
  // The destination only has to be on the screen, and may appear once the drag has begun.
  void Drag(const Target& from, const Target& to);
  void Drag(const Target& from, Vec2 toWorld);

  // The pieces of a gesture, at world points. A pointer that is down moves in steps, as a hand would.
  void PointerDown(Vec2 world);
  void MoveTo(Vec2 world);
  void PointerUp();
  void LosePointer();  // as when the window loses the focus
  // The world point at which the pointer meets the target.
  Vec2 PointOn(const Target& target) const;

  void Type(std::string_view text);
  void Press(Key key);

  void SetFrameSeconds(float seconds) { _options.FrameSeconds = seconds; }
  // From now until the game is launched again, every frame goes through the window's loop, which paints and
  // presents on this screen what it finds due.
  void PresentOn(FrameLoop::Screen& screen);
  // For measuring: it is handed each frame, and must play it.
  std::function<void(const std::function<void()>& frame)> AroundFrame;
  void Step(int frames = 1);
  void Wait(float seconds);
  bool WaitUntil(const std::function<bool()>& isDone, float timeoutSeconds = 30);

  bool CanReach(const Target& target) const;
  struct Reachable {
    Object* What;
    std::string Text;  // of the labels that show on it
  };
  std::vector<Reachable> List() const;
  void Shot(const std::filesystem::path& pngFile);

  HeadlessPlatform& Host() { return _platform; }
  const Options& Settings() const { return _options; }
  const std::filesystem::path& DataFolder() const { return _options.DataFolder; }

 private:
  void Start();
  void Send(InputEvent event);
  void PlacePointer(Vec2 world);
  Touch FingerEvent(TouchPhase phase) const;
  Vec2 DrawOutDestination(const Target& target, const Object* dragged);
  void DropAt(Vec2 world);
  int FramesIn(float seconds) const;

  Options _options;
  Launcher _launcher;
  bool _ownsDataFolder = false;
  HeadlessPlatform _platform;
  std::unique_ptr<World> _world;
  std::unique_ptr<FrameLoop> _loop;
  Vec2 _pointer{};  // in the world
  bool _pointerIsDown = false;
};

}  // namespace odds
