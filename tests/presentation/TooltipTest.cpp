/*
 * Checks the tooltip's coloured text, where its panel opens and which sections it shows. ShowAt
 * moves Thing, asks the shared manager for a tooltip, steps once so that the panel is laid out,
 * and returns the panel's world rectangle for comparison with the edges of Thing.
 */
#include "BareTable.h"
#include "items/Enhancement.h"
#include "presentation/TooltipManager.h"

namespace odds {

namespace {

using enum Tooltip::Placement;

class TooltipTest : public BareTable {
 protected:
  Rect ShowAt(Vec2 place, Tooltip::Placement side, const Tooltip::Contents& contents = {.Title = "Thing"}) {
    Thing.SetPosition(place);
    Tooltips.ShowTooltip(contents, Thing, side);
    Player.Step();
    return Panel.Owner().WorldRect();
  }

  // Two units across, so its edges lie one unit from the place given to ShowAt.
  BoxCollider& Thing = AddCollider(Scene::Create("Thing"), {2, 2});
  TooltipManager& Tooltips = TooltipManager::Instance();
  // Reads Tooltips, so it has to stay declared after it.
  Tooltip& Panel = *Tooltips.tooltip;
};

TEST(TooltipHighlights, ColourScoreTermsAndEnhancements) {
  EXPECT_EQ(Tooltip::Highlighted("+10 Points and x2 Mult"),
            "<b><color=#14A8F6>+10</color></b> points and <b><color=#AF0B64>x2</color></b> mult");
  // A capital X is not taken for a multiplier, so that term keeps its text and case, while +3 is
  // coloured as mult.
  EXPECT_EQ(Tooltip::Highlighted("X2 Mult, +3 mult"), "X2 Mult, <b><color=#F68014>+3</color></b> mult");
  EXPECT_EQ(Tooltip::Highlighted("Wooden"), "<b><color=#805233>Wood</color></b>en");
}

TEST_F(TooltipTest, OpensTowardsTheMiddleAndStaysOnTheScreen) {
  // Asked to open to the right of a thing at x 8, the panel opens to the left and ends at the
  // thing's near edge, 8 - 1 = 7. The next three checks turn the other sides round in the same
  // way.
  EXPECT_NEAR(ShowAt({8, 4}, Right).Max.x, 7, 1e-3);
  EXPECT_NEAR(ShowAt({8, 4}, Top).Max.y, 3, 1e-3);
  EXPECT_NEAR(ShowAt({-8, -4}, Left).Min.x, -7, 1e-3);
  EXPECT_NEAR(ShowAt({-8, -4}, Bottom).Min.y, -3, 1e-3);
  // Near the edge the panel is pushed back until its right side stands at pixel 1910.
  EXPECT_NEAR(Camera::WorldToScreen(ShowAt({19, 4}, Top).Max).x, 1910, 0.1);
}

TEST_F(TooltipTest, FollowsItsThingAndLeavesWithIt) {
  const Rect before = ShowAt({-8, -4}, Top);
  Thing.SetPosition({-6, -4});
  Player.Step();
  EXPECT_NEAR(Panel.Position().x, before.Centre().x + 2, 1e-3);

  Thing.Owner().Destroy();
  Player.Step(2);
  EXPECT_FALSE(Tooltips.IsShowing());
  EXPECT_FALSE(Panel.Owner().IsActiveSelf());
}

TEST_F(TooltipTest, ShowsOnlyTheSectionsThatApply) {
  // The word marble in the body is enough to bring up the enhancement section with that
  // enhancement's description.
  ShowAt({}, Top, {.Body = "Turns a tile to marble", .Type = "Sticker", .Rarity = RarityLevel::Rare});
  EXPECT_EQ(Panel.RarityText->Text, "Special");
  EXPECT_EQ(Panel.BorderImage->Tint, Color::Hex(0x006BC6));
  EXPECT_TRUE(Panel.EnhancementObject->IsActiveSelf());
  EXPECT_EQ(Panel.EnhancementDescriptionText->Text, MarbleEnhancement().Description());

  // The same panel is used again, so sections left over from the richer tooltip must be switched
  // off.
  ShowAt({}, Top, {.Body = "Plain"});
  EXPECT_EQ(Panel.BorderImage->Tint, Color::Hex(0x767676));
  for (const Object* section :
       {Panel.TypeObject, Panel.RarityObject, Panel.EditionObject, Panel.EnhancementObject}) {
    EXPECT_FALSE(section->IsActiveSelf()) << section->Name;
  }
}

}  // namespace

}  // namespace odds
