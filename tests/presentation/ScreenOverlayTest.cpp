#include "BareTable.h"
#include "presentation/ScreenOverlay.h"
#include "scenes/PageKit.h"

namespace odds {

namespace {

class ScreenOverlayTest : public BareTable {
 protected:
  ScreenOverlay& MakePage() {
    return Make([](Object& root) -> ScreenOverlay& {
      const Page page = AddPage(root, "Page", "Title", {600, 500});
      AddCloseButton(page);
      return page.Overlay;
    });
  }
};

TEST_F(ScreenOverlayTest, CountsAsOpenFromItsShowUntilItHasLeft) {
  ScreenOverlay& page = MakePage();
  int closings = 0;
  ScreenOverlay::AnyOverlayClosed.Add(&page, [&] { ++closings; });
  page.Show();
  EXPECT_TRUE(ScreenOverlay::AnyOpen());
  Player.Wait(1);
  EXPECT_EQ(page.Modal->LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(page.Overlay->Tint.A, 0.8f);

  Player.Click("CloseButton");
  EXPECT_TRUE(ScreenOverlay::AnyOpen());
  EXPECT_FALSE(Player.CanReach("CloseButton"));
  Player.Wait(1);
  EXPECT_FALSE(ScreenOverlay::AnyOpen());
  EXPECT_FALSE(page.Owner().IsActiveSelf());
  EXPECT_EQ(closings, 1);
}

TEST_F(ScreenOverlayTest, APageShownWhileItLeavesStays) {
  ScreenOverlay& page = MakePage();
  page.Show();
  Player.Wait(1);
  page.Hide();
  Player.Wait(0.1f);
  page.Show();
  Player.Wait(1);
  EXPECT_TRUE(ScreenOverlay::AnyOpen());
  EXPECT_TRUE(Player.CanReach("CloseButton"));
}

}  // namespace

}  // namespace odds
