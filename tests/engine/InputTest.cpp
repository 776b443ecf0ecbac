/*
 * Queues made-up input events in a test world, steps it, and compares what components heard with
 * the expected text. `Feed` drives most pointer tests and `Pad` records the calls it gets. The
 * later tests leave pointer input aside and check draw order and grid layout, with `AddCover`
 * making their images.
 */
#include <gmock/gmock.h>

#include "engine/WorldTest.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace odds {
namespace {

class Pad : public Component, public PointerHandler {
 public:
  std::string Heard;

 private:
  void OnPointerDown() override { Heard += "down "; }
  void OnPointerClick() override { Heard += "click "; }
  void OnPointerUp() override { Heard += "up "; }
  void OnPointerCancel() override { Heard += "cancel "; }
};

class InputTest : public WorldTest {
 protected:
  // This body runs after the member initialisers below, so `pad` exists by now. `off` lies 9 units
  // away, well outside a box 4 wide.
  InputTest() { pad.Owner().Add<BoxCollider>().Size = {4, 4}; }

  void Feed(std::initializer_list<InputEvent> events) {
    // The whole batch is queued before the first step, so the world itself must spread it over
    // frames. Stepping goes on until the queue is empty, however many frames that takes.
    for (const InputEvent& event : events) world.Inputs().Push(event);
    while (!world.Inputs().IsEmpty()) Step();
  }
  static Image& AddCover(Object& parent, const char* name, Vec2 size = {2, 2}) {
    auto& image = parent.AddChild(name).Add<Image>();
    image.Owner().Size = size;
    image.BlocksPointer = true;
    return image;
  }

  Pad& pad = Scene::Create("Pad").Add<Pad>();
  const Vec2 on = Camera::WorldToScreen({});
  const Vec2 off = Camera::WorldToScreen({9, 0});
};

TEST_F(InputTest, EveryPressEndsOnceHoweverTheEventsAreBunched) {
  using enum TouchPhase;
  const MouseButton down{true};
  const MouseButton up{false};
  const auto heard = [this](std::initializer_list<InputEvent> events) {
    Feed(events);
    // Hands back the text and empties it, so each expectation below starts from nothing.
    return std::exchange(pad.Heard, {});
  };
  EXPECT_EQ(heard({MouseMoved{on}, down, up, down, up, MouseMoved{off}}), "down click up down click up ");
  // Letting go away from the pad ends the press without a click.
  EXPECT_EQ(heard({MouseMoved{on}, down, MouseMoved{off}, up}), "down up ");
  EXPECT_EQ(heard({MouseMoved{on}, down, PointerLost{}, up}), "down cancel ");
  // While finger 1 holds the pad, finger 2 and the mouse button start no press of their own, and
  // lifting finger 2 does not end the first.
  EXPECT_EQ(heard({Touch{1, Began, on}, Touch{2, Began, on}, down, Touch{2, Ended, on}, Touch{1, Ended, on}}),
            "down click up ");
  EXPECT_EQ(heard({Touch{1, Began, on}, Touch{1, Canceled, on}}), "down cancel ");
}

TEST_F(InputTest, QuickTypingKeepsItsOrder) {
  for (const InputEvent& event :
       {InputEvent(TextTyped{"a"}), {TextTyped{"b"}}, {KeyPressed{Key::Backspace}}, {TextTyped{"c"}}}) {
    world.Inputs().Push(event);
  }
  std::string seen;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    // A frame's text and keys carry no order between them, so Backspace must wait for the frame
    // after "ab", and "c" for the one after that.
    seen += Input::Frame().Typed + (Input::KeyDown(Key::Backspace) ? "<" : "") + "|";
  }
  EXPECT_EQ(seen, "ab|<|c|");
}

TEST_F(InputTest, TheFrontImageTakesThePointerFromAllBeneathIt) {
  Object& canvas = Scene::Create("Canvas");
  Image& blocker = AddCover(canvas, "Blocker");
  int clicks = 0;
  // With equal `Order` the later sibling is in front, so the button gets the first click.
  AddCover(canvas, "Button").Owner().Add<Button>().OnClick.Add(nullptr, [&] { ++clicks; });
  Feed({MouseMoved{on}, MouseButton{true}, MouseButton{false}});
  blocker.Order = 1;
  Feed({MouseButton{true}, MouseButton{false}});
  // The second click went to the blocker, raised to `Order` 1, so the count stays at 1.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pad.Heard, "");
}

TEST_F(InputTest, ATriggerReportsEachEntryAndExitOnce) {
  auto& trigger = Scene::Create("Trigger").Add<BoxCollider>();
  trigger.IsTrigger = true;
  std::string heard;
  trigger.Entered.Add(nullptr, [&] { heard += "in "; });
  trigger.Exited.Add(nullptr, [&] { heard += "out "; });
  // Several steps in the same place show that staying inside repeats nothing.
  Step(3);
  pad.SetPosition({9, 0});
  Step(3);
  EXPECT_EQ(heard, "in out ");
}

TEST_F(InputTest, AGroupDrawsAsOneUnlessAMemberNamesAnotherLayer) {
  world.SortingLayers = {"Default", "Top"};
  Object& root = Scene::Create("Root");
  AddCover(root, "over").Order = 2;
  Object& group = root.AddChild("Group");
  group.Add<SortingGroup>().Order = 1;
  AddCover(group, "lifted").Layer = "Top";
  AddCover(group, "face").Order = 99;
  AddCover(group, "shadow").Order = -99;
  AddCover(root, "under");

  std::vector<std::string> names;
  for (const Drawn& drawn : DrawOrder()) names.push_back(drawn.What->Owner().Name);
  // The group takes its place as a whole at 1, between "under" at 0 and "over" at 2. Its members'
  // -99 and 99 count only inside it, while "lifted" leaves it for the layer above.
  EXPECT_THAT(names, testing::ElementsAre("under", "shadow", "face", "over", "lifted"));
}

TEST_F(InputTest, AGridFitsItsShownChildren) {
  Object& box = Scene::Create("Grid");
  auto& grid = box.Add<LayoutGroup>();
  grid.Direction = LayoutGroup::Flow::Grid;
  grid.Columns = 2;
  grid.Spacing = {2, 2};
  grid.FitsWidth = grid.FitsHeight = true;
  // Cell 1 is hidden, so three cells fill two columns and two rows: 10 + 2 + 10 = 22 each way.
  // Child 2 moves up to the second place, with its centre (10 + 2) / 2 = 6 from the middle, and
  // child 3 starts the second row.
  for (int i = 0; i < 4; ++i) AddCover(box, "Cell", {10, 10}).SetActive(i != 1);
  Step();
  EXPECT_EQ(box.Size, Vec2(22, 22));
  EXPECT_EQ(box.Child(2).LocalPosition(), Vec2(6, 6));
  EXPECT_EQ(box.Child(3).LocalPosition(), Vec2(-6, -6));
}

}  // namespace
}  // namespace odds
