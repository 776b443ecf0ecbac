// A real window, on the virtual display that the test is started in, and real input from xdotool.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <future>

#include "engine/draw/Label.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace odds {
namespace {

// Plays the gestures once the window is up, writes down what arrives, and closes the window at Return.
class Witness : public Component, public PointerHandler {
 public:
  std::string Gestures;
  std::string Heard;

 private:
  static constexpr double kPatience = 60;

  void Start() override {
    _hand = std::async(std::launch::async, [this] { return std::system(Gestures.c_str()); });
  }
  void Update() override {
    Heard += Input::Frame().Typed;
    const std::optional<Touch>& touch = Input::Frame().FirstTouch;
    if (touch && touch->Phase == TouchPhase::Moved) Heard += "[move]";
    if (const std::optional<int> digit = Input::DigitDown()) Heard += "[digit " + std::to_string(*digit) + "]";
    if (Input::KeyDown(Key::Return) || Time::Now() > kPatience) std::raise(SIGTERM);
  }
  void OnPointerClick() override { Heard += Input::Frame().PointerIsFinger ? "[tap]" : "[click]"; }
  void OnPointerCancel() override { Heard += "[cancel]"; }

  std::future<int> _hand;
};

// The gestures begin over a box in the upper right of the window.
std::string HeardInWindow(bool forTouch, const std::string& gestures) {
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  const std::filesystem::path assets = ODDS_ASSET_DIR;
  WindowPlatform platform({"Witness", assets, assets / "Sprites/Icon.png", forTouch});
  World world(platform, {assets, testing::TempDir() + "no-such-folder"});
  Object& box = Scene::Create("Box");
  box.SetPosition({12, 6});
  box.Add<BoxCollider>().Size = {10, 8};
  Label& label = box.Add<Label>();
  label.Text = "<color=#F68014>Here</color>";
  label.FontSize = 2;
  Witness& witness = box.Add<Witness>();
  witness.Gestures =
      "xdotool search --sync --onlyvisible --name Witness windowfocus --sync mousemove --window %1 500 70"
      " && xdotool " +
      gestures + " && xdotool key Return";
  platform.Run(world);
  return witness.Heard;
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
