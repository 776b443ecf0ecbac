/*
 * Plays gestures by turning them into input events. Each event is queued on the world and followed
 * at once by one frame, so the game has dealt with it before the next is sent. Targets are looked
 * up in the live scene whenever a gesture needs a point, so nothing found in an earlier frame is
 * relied on. Time is a count of frames of FrameSeconds each, and no real clock is read. The frame
 * loop is built on the world, so it has to go before the world does.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "drive/Reach.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Label.h"
#include "engine/scene/Scene.h"

namespace odds {
namespace {

constexpr Vec2 kDesktopScreen{1920, 1080};
constexpr Vec2 kPhoneScreen{2340, 1080};
// At 60 frames a second this is 0.75 units a frame.
constexpr float kHandSpeed = 45;    // world units a second
constexpr float kFirstPull = 1.5f;  // far enough to count as a drag
constexpr float kPauseBeforeDrop = 0.15f;
constexpr float kPatienceForDestination = 2;

std::filesystem::path MakeTemporaryFolder() {
  // The string has to be writable: mkdtemp puts the chosen name in place of the Xs.
  std::string name = std::filesystem::temp_directory_path() / "odds-and-words-XXXXXX";
  if (!mkdtemp(name.data())) throw DriveError("Cannot make a temporary folder");
  return name;
}

// Whether the last name of the path is the object's, and the others are those of objects above it.
bool Answers(const Object& object, std::string_view path) {
  if (path == object.Name) return true;
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || path.substr(slash + 1) != object.Name) return false;
  // Each object above is tried, not just the parent, so names may be left out: "Shop/Anchor" fits
  // an Anchor three levels down. With more slashes, the rest of the path is matched the same way
  // from there upwards.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (Answers(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// Puts an object before its children. This order decides which of several objects of one name a
// gesture takes.
void Collect(Object& object, std::vector<Object*>& all) {
  all.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, all);
}

std::vector<Object*> AllObjects() {
  std::vector<Object*> all;
  for (Object* root : Scene::Roots()) Collect(*root, all);
  return all;
}

// Joins the labels that show on the object and below it, so "Play" and "5" give "Play | 5". Line
// breaks become spaces to keep the text on one line.
std::string TextOn(const Object& object) {
  std::string text;
  for (const Label* label : object.GetAllBelow<Label>()) {
    if (!label->IsRunning() || label->Text.empty() || !Reach::IsShown(label->Owner())) continue;
    text += (text.empty() ? "" : " | ") + label->PlainText();
  }
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// Asks only for a centre on the screen, without hit-testing. The dragged object is passed over, so
// that a drag between two objects of one name does not end where it began.
std::optional<Vec2> FindDestination(const Target& target, const Object* dragged) {
  for (const Object* object : target.Candidates()) {
    if (object != dragged && Reach::IsOnScreen(*object)) return Reach::CentreOf(*object);
  }
  return std::nullopt;
}

// The window's loop in the driver's time: as many frames as are asked for, each as long as the driver's. Their
// input is in the queue already.
class Frames final : public FrameLoop::Clock, public FrameLoop::Events {
 public:
  Frames(int count, float seconds) : _count(count), _seconds(seconds) {}
  float AwaitFrame() override { return _seconds; }
  // With a count of 1 this is true once, then false.
  bool Read() override { return _count-- > 0; }

 private:
  int _count;
  float _seconds;
};

// Looks for the cause from the broadest to the narrowest: no such object, none on the screen,
// nothing hit at the centre, something else hit there. Only the first candidate on the screen is
// examined for the last two.
[[noreturn]] void FailToReach(const Target& target) {
  const std::vector<Object*> candidates = target.Candidates();
  if (candidates.empty()) throw DriveError(fmt::format("There is no \"{}\"", target.Name()));
  const auto shown = std::ranges::find_if(candidates, [](const Object* o) { return Reach::IsOnScreen(*o); });
  if (shown == candidates.end()) throw DriveError(fmt::format("\"{}\" is hidden", target.Name()));
  const Object* cover = Reach::ObjectAt(Reach::CentreOf(**shown));
  if (!cover) throw DriveError(fmt::format("\"{}\" does not take the pointer", target.Name()));
  throw DriveError(fmt::format(R"("{}" is covered by "{}")", target.Name(), cover->Name));
}

}  // namespace

std::vector<Object*> Target::Candidates() const {
  // A target made from an object never falls back on its name: once its reference is empty there
  // are no candidates, even if a namesake exists.
  if (_object) return *_object ? std::vector{_object->Get()} : std::vector<Object*>{};
  std::vector<Object*> named = AllObjects();
  std::erase_if(named, [this](const Object* object) { return !Answers(*object, _name); });
  return named;
}

Driver::Driver(Options options, Launcher launcher)
    : _options(std::move(options)), _launcher(std::move(launcher)) {
  if (_options.ScreenSize == Vec2{}) _options.ScreenSize = _options.Phone ? kPhoneScreen : kDesktopScreen;
  _platform.Screen = _options.ScreenSize;
  // Has to be noted before the next line fills the folder in, or a temporary one would not be
  // removed at the end.
  _ownsDataFolder = _options.DataFolder.empty();
  if (_ownsDataFolder) _options.DataFolder = MakeTemporaryFolder();
  if (_options.AssetFolder.empty()) _options.AssetFolder = HeadlessPlatform::AssetFolder();
  std::filesystem::create_directories(DataFolder());
  Start();
}

Driver::~Driver() {
  _loop.reset();
  _world.reset();
  // With an error code, remove_all reports a failure instead of throwing, which would end the
  // program from a destructor.
  std::error_code ignored;
  if (_ownsDataFolder) std::filesystem::remove_all(DataFolder(), ignored);
}

void Driver::Start() {
  // A relaunch may come in the middle of a drag, and the new world has seen no press.
  _pointerIsDown = false;
  _world = std::make_unique<World>(_platform, WorldSettings{_options.AssetFolder, DataFolder(), _options.Seed});
  _launcher(*_world, {_options.Phone, _options.CommunityUrl});
  Step(2);  // one frame loads the first scene, and the next starts it
}

void Driver::Relaunch(const std::function<void()>& between) {
  _loop.reset();
  _world.reset();
  // There is no world at this point, so the callback may change files but must not make gestures
  // or step frames.
  if (between) between();
  Start();
}

void Driver::Click(const Target& target) {
  PointerDown(PointOn(target));
  PointerUp();
}

void Driver::Hover(const Target& target) {
  // A finger that is already down can move over things, so only one that is up has to hold
  // instead.
  if (_options.Phone && !_pointerIsDown) return Hold(target);
  MoveTo(PointOn(target));
}

void Driver::Hold(const Target& target, float seconds) {
  PointerDown(PointOn(target));
  Wait(seconds);
  PointerUp();
}

void Driver::Drag(const Target& from, const Target& to) {
  const Vec2 grip = PointOn(from);
  // Taken before the press, because the press plays frames that may change what lies under the
  // pointer.
  const Ref<Object> dragged = Reach::ObjectAt(grip);
  PointerDown(grip);
  const std::optional<Vec2> inView = FindDestination(to, dragged);
  DropAt(inView ? *inView : DrawOutDestination(to, dragged));
}

void Driver::Drag(const Target& from, Vec2 toWorld) {
  PointerDown(PointOn(from));
  DropAt(toWorld);
}

// Begins the drag, and waits for the destination to appear and come to rest.
Vec2 Driver::DrawOutDestination(const Target& target, const Object* dragged) {
  // Pulls towards the line y = 0: from y = 2 down to 0.5, from y = -2 up to -0.5.
  MoveTo(_pointer + Vec2(0, _pointer.y > 0 ? -kFirstPull : kFirstPull));
  std::optional<Vec2> place;
  const auto hasSettled = [&] {
    // The place is settled when two looks in a row, a frame apart, find the same point. The first
    // look has nothing to compare with, so at least one frame passes.
    const std::optional<Vec2> before = std::exchange(place, FindDestination(target, dragged));
    return place && place == before;
  };
  WaitUntil(hasSettled, kPatienceForDestination);
  // When the patience runs out, a destination that is still moving is taken where it was last
  // seen. Only one that cannot be found fails.
  if (place) return *place;
  // Lets go before throwing, so that a caller who catches the error is not left in a drag.
  LosePointer();
  FailToReach(target);
}

void Driver::DropAt(Vec2 world) {
  MoveTo(world);
  Wait(kPauseBeforeDrop);
  PointerUp();
}

void Driver::PointerDown(Vec2 world) {
  // Comes before the flag is set: a mouse moves to the place first, while a finger must not send
  // Moved before Began.
  PlacePointer(world);
  _pointerIsDown = true;
  Send(_options.Phone ? InputEvent(FingerEvent(TouchPhase::Began)) : MouseButton{true});
}

void Driver::MoveTo(Vec2 world) {
  const Vec2 start = _pointer;
  const float strides = glm::distance(start, world) / (kHandSpeed * _options.FrameSeconds);
  // A drag of 10 units at 60 frames a second is 13.3 strides, so 14 steps, the last exactly on the
  // goal. A pointer that is up jumps there in one. With no distance to cover, the goal is still
  // sent once.
  const int steps = _pointerIsDown ? static_cast<int>(std::ceil(strides)) : 1;
  for (int step = 1; step < steps; ++step) PlacePointer(Lerp(start, world, static_cast<float>(step) / steps));
  PlacePointer(world);
}

void Driver::PointerUp() {
  _pointerIsDown = false;
  Send(_options.Phone ? InputEvent(FingerEvent(TouchPhase::Ended)) : MouseButton{false});
}

void Driver::LosePointer() {
  _pointerIsDown = false;
  Send(PointerLost{});
}

void Driver::PlacePointer(Vec2 world) {
  // Kept even when nothing is sent, since a finger's next Began is made from it. Screen points are
  // worked out only as an event is made, with the camera as it is then.
  _pointer = world;
  if (!_options.Phone) {
    Send(MouseMoved{Camera::WorldToScreen(world)});
  } else if (_pointerIsDown) {
    Send(FingerEvent(TouchPhase::Moved));
  }
}

Touch Driver::FingerEvent(TouchPhase phase) const { return {0, phase, Camera::WorldToScreen(_pointer)}; }

Vec2 Driver::PointOn(const Target& target) const {
  for (const Object* object : target.Candidates()) {
    if (const std::optional<Vec2> point = Reach::PointOn(*object)) return *point;
  }
  FailToReach(target);
}

bool Driver::CanReach(const Target& target) const {
  return std::ranges::any_of(target.Candidates(),
                             [](const Object* o) { return Reach::PointOn(*o).has_value(); });
}

// As from a keyboard: a character that has a key of its own arrives as that key.
void Driver::Type(std::string_view text) {
  while (!text.empty()) {
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    const std::optional<Key> key = KeyOfCharacter(text.front());
    Send(key ? InputEvent(KeyPressed{*key}) : TextTyped{std::string(text.substr(0, length))});
    text.remove_prefix(length);
  }
}

void Driver::Press(Key key) { Send(KeyPressed{key}); }

void Driver::Send(InputEvent event) {
  _world->Inputs().Push(std::move(event));
  Step();
}

void Driver::PresentOn(FrameLoop::Screen& screen) { _loop = std::make_unique<FrameLoop>(*_world, screen); }

void Driver::Step(int frames) {
  const auto frame = [this] {
    // Without a screen to present on, the world is stepped directly and nothing is painted.
    if (!_loop) return _world->Step(_options.FrameSeconds);
    Frames one(1, _options.FrameSeconds);
    _loop->Run(one, one);
  };
  for (int i = 0; i < frames; ++i) AroundFrame ? AroundFrame(frame) : frame();
}

int Driver::FramesIn(float seconds) const {
  constexpr float kRoundingError = 0.01f;
  // Division may give 36.000002 for 0.6 seconds at 60 frames a second, which would round up to 37.
  // Taking off a hundredth of a frame keeps it at 36, and zero seconds stay zero frames.
  return static_cast<int>(std::ceil(seconds / _options.FrameSeconds - kRoundingError));
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& isDone, float timeoutSeconds) {
  // The condition is checked before the first frame and again after the last, so one that already
  // holds costs no time. Two seconds at 60 frames a second are at most 120 frames and 121 checks.
  for (int framesLeft = FramesIn(timeoutSeconds); !isDone(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

std::vector<Driver::Reachable> Driver::List() const {
  std::vector<Reachable> list;
  for (Object* object : AllObjects()) {
    if (Reach::Listens(*object) && Reach::PointOn(*object)) list.push_back({object, TextOn(*object)});
  }
  return list;
}

void Driver::Shot(const std::filesystem::path& pngFile) {
  // Draws the world as it stands, without playing a frame.
  DrawList list;
  _world->Draw(list);
  _platform.SaveScreenshot(list, pngFile);
}

}  // namespace odds
