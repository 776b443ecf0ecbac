/*
 * Checks how a touch on a pad becomes one tap, one long press or nothing, depending on its length,
 * its travel, where it began and what lies over the pad. Gesture plays a whole touch and returns
 * what was heard, emptying the record for the next one.
 */
#include "BareTable.h"
#include "presentation/TouchHandler.h"
#include "scenes/PageKit.h"

namespace odds {

namespace {

class TouchHandlerTest : public BareTable {
 protected:
  TouchHandlerTest() : BareTable(/*phone=*/true) {
    Object& pad = Scene::Create("Pad");
    AddCollider(pad, {4, 4});
    auto& handler = pad.Add<TouchHandler>();
    handler.OnTap = [this] { _heard += "tap"; };
    handler.OnLongPress = [this] { _heard += "hold"; };
    Player.Step();
  }

  std::string Gesture(Vec2 from, Vec2 to, float seconds) {
    Player.PointerDown(from);
    if (to != from) Player.MoveTo(to);
    Player.Wait(seconds);
    Player.PointerUp();
    return std::exchange(_heard, "");
  }

 private:
  std::string _heard;
};

TEST_F(TouchHandlerTest, ATouchIsOneTapOneLongPressOrNothing) {
  EXPECT_EQ(Gesture({}, {}, 0.3f), "tap");
  // A finger may wander a little: 45 units still make a tap, while 55 make nothing.
  EXPECT_EQ(Gesture({}, Units(45, 0), 0), "tap");
  EXPECT_EQ(Gesture({}, {}, 1), "hold");
  EXPECT_EQ(Gesture({}, Units(55, 0), 0), "");
  // The pad ends at x 2, so this touch begins outside and slides in, which does not count.
  EXPECT_EQ(Gesture({2.2f, 0}, {1.8f, 0}, 0), "");
}

TEST_F(TouchHandlerTest, ATouchOnAButtonDoesNotReachWhatIsBeneath) {
  Make([](Object& root) -> Button& {
    return AddButton(AddCanvas(root, "Canvas", Layers::kFront), "Cover", "", {}, {90, 90});
  });
  EXPECT_EQ(Gesture({}, {}, 0), "");
}

TEST_F(TouchHandlerTest, APressThatAPageInterruptedDoesNotClaimTheNextTouch) {
  ScreenOverlay& page = Make([](Object& root) -> ScreenOverlay& {
    return AddPage(root, "Page", "Title", {600, 500}).Overlay;
  });
  Player.Step();
  Player.PointerDown({});
  // The page opens between press and release, so the handler may never see the release.
  page.Show();
  Player.PointerUp();
  EXPECT_EQ(Gesture({}, {}, 0), "");
  page.Hide();
  Player.Wait(1);
  // A second's touch away from the pad would be heard as a hold if the interrupted press were
  // still pending.
  EXPECT_EQ(Gesture({9, 9}, {9, 9}, 1), "");
}

}  // namespace

}  // namespace odds
