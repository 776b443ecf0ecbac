/*
 * Opens the reference and bag pages with real clicks and compares what they show with the state of
 * the run. Pages are opened, closed and opened again, and tabs are switched back and forth, to
 * prove that the contents are refreshed and not added a second time. The helpers measure the tiles
 * on the sheet and count the entries in each row.
 */
#include "engine/draw/Label.h"
#include "match/WordLengthInfoUI.h"
#include "menus/BagScreenContent.h"
#include "menus/PoolBallReference.h"
#include "menus/YourTiles.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/TileUI.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using testing::ElementsAre;

class InformationPages : public GameTest {
 protected:
  // The wait gives the page time to finish its change before the next press or reading.
  void Press(const std::string& name) {
    ClickWhenReady(name);
    game->Wait(0.6f);
  }

  static std::vector<int> RowLengths(const Object& list) {
    std::vector<int> lengths;
    for (const auto& row : list.Children()) lengths.push_back(row->ChildCount());
    return lengths;
  }

  static void ExpectTilesToShowWhole(size_t count) {
    const auto tiles = Scene::FindAll<TileUI>();
    EXPECT_EQ(tiles.size(), count);
    const Rect sheet = YourTiles::Instance().Screen->Modal->Find("Sheet")->WorldRect();
    for (const TileUI* tile : tiles) {
      const Rect place = tile->Owner().WorldRect();
      EXPECT_TRUE(sheet.Contains(place.Min) && sheet.Contains(place.Max));
      const auto isUnder = [&](const TileUI* other) { return other->Owner().WorldRect().Overlaps(place); };
      // A tile overlaps itself, so a count of 1 means that no other tile covers it.
      EXPECT_EQ(std::ranges::count_if(tiles, isUnder), 1);
    }
  }
};

TEST_F(InformationPages, BothLevelTablesShowTheRunsLevelsAsTheyAreNow) {
  StartRun();
  // The page is opened once before the levels change, so rows filled on the first visit and never
  // updated would be caught.
  Press("ReferenceButton");
  Press("ReferenceScreen/BackButton");
  EXPECT_FALSE(ScreenOverlay::AnyOpen());
  Game().WordLengthLevels.at(5).LevelUp();
  Game().WordLengthLevels.at(8).LevelUp();

  Press("ReferenceButton");
  std::vector<std::string> rows;
  for (const PoolBallReferenceRow* row : Scene::FindAll<PoolBallReferenceRow>()) {
    rows.push_back(row->LevelText->Text + " " + row->BaseText->Text + "x" + row->MultText->Text);
  }
  // The rows run from one letter to seven. Five letters have gone up from 20x3 to 40x5.
  EXPECT_THAT(rows, ElementsAre("Lvl 1 10x2", "Lvl 1 15x2", "Lvl 1 15x2", "Lvl 1 20x3", "Lvl 2 40x5",
                                "Lvl 1 25x3", "Lvl 1 25x4"));

  for (const char* tab : {"All lengths", "Pool balls", "All lengths"}) Press(tab);
  const auto lines = Scene::FindAll<WordLengthInfoUI>();
  // The list was left and entered again, so leftovers from the first visit would give more than 8
  // lines. The last is for eight letters, whose base of 30 has become 60.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.back()->pointsText->Text, "60");
}

TEST_F(InformationPages, BothTileListsHoldSixtyTilesAndTheRowsFollowTheMatch) {
  // Of the 67 tiles, 7 are dealt to the hand, which leaves 60 for the page to show.
  StartMatch([](SaveData& save) { save.TileStates.assign(67, {.Letter = 'e', .Points = 1}); });
  Press("BagButton");
  Press("CloseButton");
  Press("BagButton");
  ExpectTilesToShowWhole(60);

  Press("Rows of ten");
  ExpectTilesToShowWhole(60);
  const BagScreenContent& lists = *Match().bagScreenContent;
  // An empty discard pile has no row at all, not one empty row.
  EXPECT_THAT(RowLengths(*lists.discardContentParent), testing::IsEmpty());
  Match().DrawNewHand();
  Settle();
  // The old hand of 7 is now discarded and another 7 have been drawn, so 53 tiles remain in the
  // bag: five rows of ten and one of 3.
  EXPECT_THAT(RowLengths(*lists.discardContentParent), ElementsAre(7));
  EXPECT_THAT(RowLengths(*lists.bagContentParent), ElementsAre(10, 10, 10, 10, 10, 3));
}

}  // namespace
}  // namespace odds
