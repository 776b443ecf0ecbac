/*
 * Checks when a page counts as open while it arrives, leaves, is replaced or is destroyed. The
 * count is static and shared by the pages, so tests read it through ScreenOverlay and not through
 * one page. Waits of one second let a movement finish, while shorter ones cut into it.
 */
#include <functional>
#include <string>
#include <utility>

#include "BareTable.h"
#include "presentation/ScreenOverlay.h"
#include "scenes/PageKit.h"

namespace odds {

namespace {

class ScreenOverlayTest : public BareTable {
 protected:
  ScreenOverlay& MakePage(std::string name = "Page") {
    return Make([&name](Object& root) -> ScreenOverlay& {
      const Page page = AddPage(root, std::move(name), "Title", {600, 500});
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
  // A leaving page still counts as open, but its button can no longer be reached, so a second
  // click cannot close it twice.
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
  // Shorter than the way out, so Show meets a page that is still leaving. The end of the earlier
  // Hide must not switch it off afterwards.
  Player.Wait(0.1f);
  page.Show();
  Player.Wait(1);
  EXPECT_TRUE(ScreenOverlay::AnyOpen());
  EXPECT_TRUE(Player.CanReach("CloseButton"));
}

// Pages open and close in any order, one over another or in place of another, and the count follows the
// pages that are still in view.
TEST_F(ScreenOverlayTest, CountsEachPageInViewOnce) {
  ScreenOverlay& pause = MakePage("Pause");
  ScreenOverlay& settings = MakePage("Settings");
  // The incoming page is shown before the other is hidden, so both are in view for a moment and
  // the count has to settle back to one.
  const auto swap = [](ScreenOverlay& in, ScreenOverlay& out) {
    return [&in, &out] {
      in.Show();
      out.Hide();
    };
  };
  // The steps build on one another: each acts on the pages as the step before left them, and Open
  // is the count once the movement is over.
  const struct {
    std::function<void()> Change;
    int Open;
  } steps[] = {
      {[&] { pause.Show(); }, 1},
      {swap(settings, pause), 1},
      {swap(pause, settings), 1},
      {swap(pause, settings), 1},  // shown twice, and hidden twice
      {[&] { settings.Show(); }, 2},
      {[&] { pause.Hide(); }, 1},
      {[&] { settings.Owner().Destroy(); }, 0},  // as when the scene ends
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    step.Change();
    Player.Wait(1);
    EXPECT_EQ(ScreenOverlay::OpenCount(), step.Open);
    EXPECT_EQ(ScreenOverlay::AnyOpen(), step.Open > 0);
  }
}

}  // namespace

}  // namespace odds
