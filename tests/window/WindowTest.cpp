// A real window, on the virtual display that the test is started in, real input from xdotool, and what the
// window shows as xwd photographs it, into a folder of the test's own.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/ScratchFolder.h"

namespace odds {
namespace {

// Lends a hand once the window is up, writes down what arrives, and closes the window at Return.
class Witness : public Component, public PointerHandler {
 public:
  std::function<void()> Hand;  // on a thread of its own
  std::string Heard;

 private:
  static constexpr double kPatience = 300;

  void Start() override { _hand = std::async(std::launch::async, Hand); }
  void Update() override {
    Heard += Input::Frame().Typed;
    const std::optional<Touch>& touch = Input::Frame().FirstTouch;
    if (touch && touch->Phase == TouchPhase::Moved) Heard += "[move]";
    if (const std::optional<int> digit = Input::DigitDown()) Heard += "[digit " + std::to_string(*digit) + "]";
    if (Input::KeyDown(Key::Return) || Time::Now() > kPatience) std::raise(SIGTERM);
  }
  void OnPointerClick() override { Heard += Input::Frame().PointerIsFinger ? "[tap]" : "[click]"; }
  void OnPointerCancel() override { Heard += "[cancel]"; }

  std::future<void> _hand;
};

// A photograph in xwd's format: a header of big-endian numbers, a colour table, then rows of pixels.
class Photograph {
 public:
  explicit Photograph(std::string bytes) : _bytes(std::move(bytes)) {
    if (_bytes.size() < 100) return;
    _width = Field(4);
    _height = Field(5);
    _bytesPerLine = Field(12);
    _start = Field(0) + 12 * Field(19);
    if (Field(11) != 32 || _bytes.size() < _start + _bytesPerLine * _height) _width = _height = 0;
  }

  // How many pixels of the part from `from` to `to` (shares of the width and height, from the upper left)
  // have about this colour.
  int CountNear(uint32_t rgb, Vec2 from, Vec2 to) const {
    int count = 0;
    for (auto y = static_cast<uint32_t>(from.y * _height); y < static_cast<uint32_t>(to.y * _height); ++y) {
      for (auto x = static_cast<uint32_t>(from.x * _width); x < static_cast<uint32_t>(to.x * _width); ++x) {
        count += IsNear(PixelAt(x, y), rgb);
      }
    }
    return count;
  }

 private:
  uint32_t Field(size_t index) const {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(_bytes[4 * index + i]);
    return value;
  }
  // A 24-bit screen keeps its pixels with the blue byte first.
  uint32_t PixelAt(uint32_t x, uint32_t y) const {
    const size_t at = _start + y * _bytesPerLine + 4 * x;
    uint32_t pixel = 0;
    for (size_t i = 3; i < 4; --i) pixel = pixel << 8 | static_cast<uint8_t>(_bytes[at + i]);
    return pixel & 0xFFFFFF;
  }
  static bool IsNear(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > 12) return false;
    }
    return true;
  }

  std::string _bytes;
  uint32_t _width = 0;
  uint32_t _height = 0;
  uint32_t _bytesPerLine = 0;
  size_t _start = 0;
};

constexpr uint32_t kPatchColour = 0x14A8F6;
constexpr uint32_t kTextColour = 0xF68014;

bool ShowsThePatch(const Photograph& shown) {
  return shown.CountNear(kPatchColour, {0.1f, 0.65f}, {0.3f, 0.9f}) > 1000;
}
bool ShowsTheText(const Photograph& shown) {
  return shown.CountNear(kTextColour, {0.65f, 0.1f}, {0.95f, 0.4f}) > 50;
}

void Xdotool(const std::string& commands) { std::system(("xdotool " + commands).c_str()); }

// Photographs the window until it shows the patch and the text, however long the machine takes to paint them,
// within reason. The last photograph is returned either way.
Photograph Look(const std::filesystem::path& file) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
  for (;; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
    std::filesystem::remove(file);
    std::system(("xwd -silent -name Witness -out " + file.string()).c_str());
    Photograph shown(Files::Exists(file) ? Files::Read(file) : "");
    if ((ShowsThePatch(shown) && ShowsTheText(shown)) || Clock::now() > deadline) return shown;
  }
}

// Among the xdotool commands, this one stands for a look at the window.
constexpr const char* kLook = "look";

struct Seen {
  std::string Heard;
  Photograph Shown;  // at the last look
};

// The gestures begin over a box in the upper right of the window, which says "Here". A patch of colour lies
// in the lower left.
Seen SeenInWindow(bool forTouch, const std::vector<std::string>& steps) {
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  const std::filesystem::path assets = ODDS_ASSET_DIR;
  // Nobody else's photographs or settings can be in it.
  const ScratchFolder scratch{"window"};
  const std::filesystem::path photograph = scratch.Path() / "window.xwd";
  WindowPlatform platform({"Witness", assets, assets / "Sprites/Icon.png", forTouch});
  World world(platform, {assets, scratch.Path() / "no-such-folder"});
  Object& patch = Scene::Create("Patch");
  patch.SetPosition({-12, -6});
  SpriteRenderer& colour = patch.Add<SpriteRenderer>();
  colour.Sprite = Resources::Sprite("Sprites/UI/Square");
  colour.Size = Vec2(8, 6);
  colour.Tint = Color::Hex(kPatchColour);
  Object& box = Scene::Create("Box");
  box.SetPosition({12, 6});
  box.Add<BoxCollider>().Size = {10, 8};
  Label& label = box.Add<Label>();
  label.Text = fmt::format("<color=#{:06X}>Here</color>", kTextColour);
  label.FontSize = 2;
  Witness& witness = box.Add<Witness>();
  Photograph shown("");
  witness.Hand = [&] {
    Xdotool("search --sync --onlyvisible --name Witness windowfocus --sync mousemove --window %1 500 70");
    for (const std::string& step : steps) step == kLook ? void(shown = Look(photograph)) : Xdotool(step);
    Xdotool("key Return");
  };
  platform.Run(world);
  return {witness.Heard, shown};
}

std::string HeardInWindow(bool forTouch, const std::string& gestures) {
  return SeenInWindow(forTouch, {gestures}).Heard;
}

TEST(WindowTest, ShowsSpritesAndRichTextWhereTheyStand) {
  const Photograph shown = SeenInWindow(false, {kLook}).Shown;
  // The patch covers a fifth of the width and a quarter of the height.
  EXPECT_TRUE(ShowsThePatch(shown));
  EXPECT_EQ(shown.CountNear(kPatchColour, {0.5f, 0}, {1, 1}), 0);
  EXPECT_TRUE(ShowsTheText(shown));
  EXPECT_EQ(shown.CountNear(kTextColour, {0, 0.5f}, {0.5f, 1}), 0);
}

// Nothing moves, so nothing is painted after the first frames, until the window is hidden and shown again.
TEST(WindowTest, PaintsAStillPictureAgainWhenItIsUncovered) {
  const Photograph shown = SeenInWindow(false, {kLook, "search --name Witness windowunmap --sync %1 sleep 0.3",
                                                "search --name Witness windowmap --sync %1", kLook})
                               .Shown;
  EXPECT_TRUE(ShowsThePatch(shown));
  EXPECT_TRUE(ShowsTheText(shown));
}

TEST(WindowTest, AnswersTheMouseAndTheKeyboard) {
  EXPECT_EQ(
      HeardInWindow(
          false, "click 1 mousedown 1 sleep 0.5 mousemove 1 1 sleep 0.5 mouseup 1 sleep 0.5 key a 3 shift+b"),
      "[click][cancel]a[digit 3]B");
}

TEST(WindowTest, OnAPhoneAPressIsOneTapAndAWobbleIsNoMove) {
  const auto slide = [](int pixels) {
    return "mousedown 1 mousemove_relative " + std::to_string(pixels) + " 0 sleep 0.5 mouseup 1 sleep 0.5 ";
  };
  EXPECT_EQ(HeardInWindow(true, slide(3) + slide(25)), "[tap][move][tap]");
}

}  // namespace
}  // namespace odds
