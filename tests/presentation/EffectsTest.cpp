/*
 * Tries small presentation components one at a time on a bare table, with no game behind them.
 * Make runs a builder before the components wake, so the references set there are ready when they
 * start; elsewhere the fields are filled in before the component is first used. The tests then let
 * time pass or call the component directly, and compare positions, sizes, opacity, children or log
 * lines.
 */
#include <gmock/gmock.h>

#include "BareTable.h"
#include "engine/input/BoxCollider.h"
#include "presentation/CameraManager.h"
#include "presentation/DisableOnStart.h"
#include "presentation/HighlightCircle.h"
#include "presentation/HighlightDrag.h"
#include "presentation/IdleEffects.h"
#include "presentation/Juice/Bounce.h"
#include "presentation/Layouter.h"
#include "presentation/Modal.h"
#include "presentation/StartupLogTest.h"
#include "presentation/WorldButton.h"
#include "words/PartsOfSpeech.h"

namespace odds {

namespace {

using EffectsTest = BareTable;

// Passes when the point lies less than 0.01 from (x, y), which absorbs rounding in animated
// values.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

TEST_F(EffectsTest, ABounceDoesNotCreepWhenItIsHiddenInMidAir) {
  Bounce& bounce = Make([](Object& object) -> Bounce& {
    auto& made = object.Add<Bounce>();
    made.objectTransform = object;
    return made;
  });
  Player.Wait(0.3f);
  // Hidden 0.3 seconds in, the object is away from its resting height. If waking took that height
  // as the new base, the bounce would climb a little each time and miss 0.5 at the end.
  bounce.SetActive(false);
  Player.Wait(0.1f);
  bounce.SetActive(true);
  Player.Wait(1.5f);
  EXPECT_THAT(bounce.Position(), IsAt(0, 0.5f));
}

TEST_F(EffectsTest, TheCircleStartsHiddenAndThenSitsJustAboveAMovingTarget) {
  HighlightCircle& circle = Make([](Object& root) -> HighlightCircle& {
    Image& ring = AddImage(AddCanvas(root, "Canvas", Layers::kTutorial), "Ring", "UI/Ring");
    auto& made = ring.Owner().Add<HighlightCircle>();
    made.Image = ring;
    return made;
  });
  Player.Step();
  EXPECT_FALSE(circle.IsRunning());

  Object& target = Scene::Create("Target");
  circle.Activate(target);
  // Moved after Activate, so a circle that read the position only once would stay behind.
  target.SetPosition({2, -1});
  Player.Wait(1);
  // One world unit is 48 canvas units here: x 2 becomes 96, and y -1 becomes -48, with the circle
  // 20 above that at -28.
  EXPECT_THAT(circle.LocalPosition(), IsAt(96, -28));
  EXPECT_THAT(circle.Owner().LocalScale(), IsAt(1.2f, 1.2f));
}

TEST_F(EffectsTest, TheDragHintLiesAlongTheDragAndRepeats) {
  HighlightDrag& hint = Make([](Object& root) -> HighlightDrag& {
    Object& canvas = AddCanvas(root, "Canvas", Layers::kTutorial);
    auto& made = canvas.Add<HighlightDrag>();
    made.parentRect = canvas;
    made.parentCanvas = canvas.Get<Canvas>();
    made.circleRect = canvas.AddChild("Circle");
    made.dragZoneRect = canvas.AddChild("Bar");
    return made;
  });
  // The drag runs straight up from (100, 0) to (100, 300), so the bar is centred on the midpoint
  // (100, 150), is 300 long and is turned by 90 degrees.
  hint.Activate(Units(100, 0), Units(100, 300));
  EXPECT_THAT(hint.dragZoneRect->LocalPosition(), IsAt(100, 150));
  EXPECT_NEAR(hint.dragZoneRect->Size.x, 300, 0.01);
  EXPECT_NEAR(hint.dragZoneRect->LocalRotation(), 90, 0.01);
  // One whole pass takes 1.6 seconds, and half a second into the next the circle is halfway up
  // again. A hint that played once would not be there.
  Player.Wait(1.6f + 0.5f);
  EXPECT_NEAR(hint.circleRect->LocalPosition().y, 150, 1);
}

TEST_F(EffectsTest, TheLayouterFillsACentredGridFromTheBottomLeft) {
  Object& grid = Scene::Create("Grid");
  for (int i = 0; i < 6; ++i) grid.AddChild("Cell");
  auto& layouter = grid.Add<Layouter>();
  layouter.Container = grid;
  layouter.Sprite = layouter.ShadowSprite = grid.Add<SpriteRenderer>();
  layouter.ColumnGap = 1;
  layouter.Padding = {0, 2};
  // Three rows of two columns. Cells are one unit wide, so a column gap of 1 puts the columns at x
  // -1 and 1, and rows without a gap lie at y -1, 0 and 1. Cell 1 ends the bottom row and cell 4
  // begins the top one. The sprite is 2 + 1 = 3 wide and 3 + 2 * 2 = 7 high, as padding counts on
  // both sides.
  layouter.Layout(3, 2);
  EXPECT_THAT(grid.Child(1).LocalPosition(), IsAt(1, -1));
  EXPECT_THAT(grid.Child(4).LocalPosition(), IsAt(-1, 1));
  EXPECT_THAT(*layouter.Sprite->Size, IsAt(3, 7));
}

TEST_F(EffectsTest, FocusingAZoneParksTheOneBefore) {
  using enum CameraManager::Zone;
  Object& board = Scene::Create("Board");
  Object& shop = Scene::Create("Shop");
  shop.SetPosition({60, 0});
  auto& camera = Scene::Create("Zones").Add<CameraManager>();
  camera.ZonePositions = {{Board, {-60, 0}, board}, {Shop, {60, 0}, shop}};
  // Stands in for a call that focuses the shop. The shop comes to the origin, and the board, which
  // was there, goes to its own parking place at x -60.
  camera.DebugShop = true;
  Player.Step();
  EXPECT_THAT(board.Position(), IsAt(-60, 0));
  EXPECT_THAT(shop.Position(), IsAt(0, 0));
}

TEST_F(EffectsTest, AModalThatStartsHiddenTakesItsBlockerWithIt) {
  auto& blocker = Scene::Create("Blocker").Add<ModalMouseEventBlocker>();
  Object& page = Scene::Build(nullptr, [&](Object& object) {
    object.Add<Modal>().MouseEventBlocker = blocker;
    object.Add<DisableOnStart>();
  });
  // The first step runs DisableOnStart, which hides the page, and the blocker has to go with it or
  // it would go on swallowing the pointer with no page in view.
  Player.Step();
  EXPECT_FALSE(blocker.IsRunning());
  page.SetActive(true);
  Player.Step();
  EXPECT_TRUE(blocker.IsRunning());
}

TEST_F(EffectsTest, AWorldButtonDimsUnderThePointerAndAnswersAClick) {
  Object& object = Scene::Create("Bell");
  object.Add<BoxCollider>();
  auto& button = object.Add<WorldButton>();
  button.spriteRenderer = object.Add<SpriteRenderer>();
  int clicks = 0;
  button.OnClick.Add(&button, [&clicks] { ++clicks; });
  Player.Click("Bell");
  EXPECT_EQ(clicks, 1);
  // The pointer still rests on the bell after the click, so the dimmed opacity remains.
  EXPECT_FLOAT_EQ(button.spriteRenderer->Tint.A, 0.95f);
}

TEST_F(EffectsTest, APulseBreathesBetweenItsTwoOpacities) {
  Object& object = Scene::Create("Lamp");
  auto& sprite = object.Add<SpriteRenderer>();
  object.Add<PulseEffect>().spriteRenderers = {sprite};
  Player.Step();
  // Samples one second apart land on opposite ends of the swing: full at 1 and 3 seconds, half at
  // 2.
  for (const float opacity : {1.f, 0.5f, 1.f}) {
    Player.Wait(1);
    EXPECT_NEAR(sprite.Tint.A, opacity, 0.02);
  }
}

TEST_F(EffectsTest, TheLogCheckWritesAtEveryLevel) {
  // Capturing begins before the component exists, and ElementsAre allows no further lines, so each
  // level must be written exactly once and in this order.
  const Log::Capture log;
  Object& object = Scene::Create("LogCheck");
  object.Add<StartupLogTest>().testObject = object;
  Player.Step();
  EXPECT_THAT(log.Lines, testing::ElementsAre("Captured Log", "Captured Warning", "Captured Error"));
}

TEST_F(EffectsTest, EachPartOfSpeechGetsOneBadgeInOrder) {
  const auto badge = [](const char* name) {
    return [name](Object& object) -> Object& {
      object.Name = name;
      return object;
    };
  };
  auto& strip = Scene::Create("Strip").Add<PartsOfSpeech>();
  strip.nounPrefab = badge("noun");
  strip.slangPrefab = badge("slang");

  using enum PartOfSpeech;
  strip.Set({Noun});
  // Replaces the earlier noun badge instead of adding to it. Slang is listed twice but gets one
  // badge, at its first place, and Other and Verb, which have no prefab here, get none.
  strip.Set({Slang, Other, Verb, Noun, Slang});
  ASSERT_EQ(strip.Owner().ChildCount(), 2);
  EXPECT_EQ(strip.Owner().Child(0).Name, "slang");
  EXPECT_EQ(strip.Owner().Child(1).Name, "noun");
}

}  // namespace

}  // namespace odds
