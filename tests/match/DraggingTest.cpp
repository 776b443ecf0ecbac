/*
 * Drives the pointer over a hand of seven letters on both platforms and checks where tiles land,
 * what counts as a tap and what stops a drag. Each test starts from the settled hand catsrip, so
 * hand[0] is c and hand[6] is p, and those pointers stay with their tiles as they move between
 * tray and field. PickUp begins a drag that the test must end, and ExpectAtRest checks that tile
 * and picture are both back in place.
 */
#include <functional>

#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "items/Enhancement.h"
#include "presentation/DraggableVisual.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/TooltipManager.h"
#include "support/GameTest.h"

namespace odds {
namespace {

class DraggingTest : public BothPlatformsTest {
 protected:
  void SetUp() override {
    StartMatch();
    hand = SetHand("catsrip");
    Settle();
  }

  static Vec2 SlotOf(const TileZone& zone, int index) { return zone.slots[index]->Position(); }
  static std::string Tray() { return LettersOf(*Match().tray); }
  static std::string Field() { return LettersOf(*Match().field); }

  // Presses on the tile and moves far enough for a drag to begin, leaving the pointer down. A
  // failed ASSERT here returns from this helper but does not stop the test that called it.
  void PickUp(Tile& tile) {
    game->PointerDown(tile.Position());
    game->MoveTo(tile.Position() + Vec2(0.5f, 0.3f));
    ASSERT_TRUE(tile.IsDragging);
    ASSERT_EQ(tile.visual->sortingGroup->Order, DraggableVisual::kLiftOrder);
  }

  void ExpectAtRest(const Tile& tile) {
    game->Wait(1);
    EXPECT_FALSE(tile.IsDragging);
    EXPECT_FALSE(tile.WasDragged);
    EXPECT_EQ(tile.LocalPosition(), Vec2());
    EXPECT_EQ(tile.visual->Position(), tile.Position());
    EXPECT_EQ(tile.visual->Owner().LocalRotation(), 0);
    EXPECT_NEAR(tile.visual->Owner().LocalScale().x, 1, 1e-4);
    EXPECT_EQ(tile.visual->sortingGroup->Order, 0);
    EXPECT_EQ(tile.visual->visualShadow->LocalPosition(), tile.visual->shadowDistance);
  }

  std::vector<Tile*> hand;
};
INSTANTIATE_TEST_SUITE_P(On, DraggingTest, testing::Bool(), PlatformName);

TEST_P(DraggingTest, ATapMovesATileOnceAndADragThatGoesNowhereDoesNot) {
  game->Click(*hand[0]);
  EXPECT_EQ(Field(), "c");
  ExpectAtRest(*hand[0]);

  PickUp(*hand[1]);
  game->PointerUp();
  // The pointer moves on after the release, and the tile must not follow it.
  game->MoveTo({});
  EXPECT_EQ(Field(), "c");
  ExpectAtRest(*hand[1]);
}

TEST_P(DraggingTest, ATileIsDraggedAlongTheTrayIntoTheWordAndBack) {
  game->Drag(*hand[0], SlotOf(*Match().tray, 2) + Vec2(1, 0));
  EXPECT_EQ(Tray(), "atcsrip");

  Spell("at");
  Settle();
  game->PointerDown(hand[0]->Position());
  game->MoveTo(SlotOf(*Match().field, 2));
  // The tile joins the word while the pointer is still down, so the order can change again before
  // the release.
  EXPECT_EQ(Field(), "atc");
  game->MoveTo(SlotOf(*Match().field, 0) - Vec2(1, 0));
  game->PointerUp();
  EXPECT_EQ(Field(), "cat");
  EXPECT_TRUE(hand[0]->Selected);
  EXPECT_TRUE(Match().submitButton->Interactable);

  Settle();
  game->Drag(*hand[1], SlotOf(*Match().tray, 1));
  EXPECT_EQ(Field(), "ct");
  EXPECT_EQ(Tray(), "asrip");
  EXPECT_FALSE(hand[1]->Selected);
}

TEST_P(DraggingTest, NeitherAPlainBlankNorThePilesTakePartInATransfer) {
  Spell(" ");
  Settle();
  // Seven letters fill slots 0 to 6, so this aims just past the last of them.
  game->Drag(*Match().field->draggables[0], SlotOf(*Match().tray, 7));
  EXPECT_EQ(Field(), " ");

  game->PointerDown(hand[6]->Position());
  game->MoveTo(Match().bag->Position());
  game->PointerUp();
  EXPECT_EQ(Tray(), "catsrip");
}

TEST_P(DraggingTest, AnInterruptedDragLeavesNothingLiftedAndIsNoTap) {
  Tile& tile = *hand[3];
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"lost pointer", [&] { game->LosePointer(); }},
      {"page", [&] { Game().ShowPauseScreen(); }},
      {"disabled", [&] { tile.Enabled = false; }},
      {"tutorial", [&] { Draggable::GlobalDragDisable = true; }},
      {"zone change",
       [&] {
         Match().tray->RemoveDraggable(tile);
         Match().tray->AddDraggable(tile);
       }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    PickUp(tile);
    interrupt();
    // Checked while the pointer is still down, so the interruption itself has to put the tile
    // back. The release after it must not count as a tap and play the tile.
    ExpectAtRest(tile);
    game->PointerUp();
    EXPECT_EQ(Field(), "");

    // Undoes whatever the row did, since the next row picks up the same tile and a disabled one
    // could not be dragged.
    tile.Enabled = true;
    Draggable::GlobalDragDisable = false;
    Game().PauseScreen->Hide();
    game->Wait(1);
  }
}

TEST_P(DraggingTest, TilesStayPutWhileAWordIsScoredOrAHandDealt) {
  Spell("cat");
  Settle();
  Tile& tile = *hand[3];
  PickUp(tile);
  game->Press(Key::Return);
  game->Step();
  ASSERT_TRUE(Match().DoingTileOperations);
  EXPECT_FALSE(tile.IsDragging);
  EXPECT_EQ(tile.LocalPosition(), Vec2());
  game->PointerUp();

  game->Drag(tile, SlotOf(*Match().field, 3));
  ASSERT_TRUE(Match().DoingTileOperations);
  EXPECT_EQ(Field(), "cat");

  // Three of seven tiles were played, which leaves four, so a count of five catches the deal with
  // one new tile in and the operation still going on.
  Await("the deal", [] { return Field().empty() && Match().tray->Count() == 5; });
  Tile& dealt = *Match().tray->draggables[0];
  game->PointerDown(dealt.Position());
  game->Step(2);
  ASSERT_TRUE(Match().DoingTileOperations);
  EXPECT_FALSE(dealt.IsDragging);
}

TEST_P(DraggingTest, AnEnhancedTileExplainsItselfWithoutBeingPlayed) {
  hand[2]->Enhance(EnhancementType::Gold);
  game->Hover(*hand[2]);
  EXPECT_TRUE(TooltipManager::Instance().IsShowing());
  EXPECT_EQ(TooltipManager::Instance().tooltip->tooltipTitleText->Text, "Gold T");
  EXPECT_EQ(Field(), "");

  game->Click(*hand[5]);
  EXPECT_FALSE(TooltipManager::Instance().IsShowing());
  EXPECT_EQ(Field(), "i");
}

TEST_P(DraggingTest, ThePictureTrailsAndLeans) {
  const DraggableVisual& visual = *hand[0]->visual;
  const Vec2 start = hand[0]->Position();
  // Moves the tile without a pointer, so the picture's motion is tested alone. After one step it
  // has covered half of the 2 units and leans by about -6.67 degrees.
  hand[0]->SetPosition(start + Vec2(2, 0));
  game->Step();
  EXPECT_NEAR(visual.Position().x, start.x + 1, 1e-3);
  EXPECT_NEAR(visual.Owner().LocalRotation(), -20.f / 3, 0.01);

  // A jump this long would lean the picture much further, and the angle stops at -60.
  hand[0]->SetPosition(start + Vec2(40, 0));
  game->Step();
  EXPECT_EQ(visual.Owner().LocalRotation(), -60);
}

}  // namespace
}  // namespace odds
