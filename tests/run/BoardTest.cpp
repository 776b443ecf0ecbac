/*
 * Plays out movement on the run's board through clicks, hovers and arrow keys, checking which
 * cells are offered and what stepping on one sets off. A test edits the save handed to the
 * StartRun or StartShop callback, moves the token, then reads the live walker, the board's slots
 * or the written save. Slot numbers count along the rows, four to a row, while coordinates are
 * (row, column), so (1, 3) is Slot 7. A cell that opens a match, an event or a shop holds the
 * board until that is finished.
 */
#include "engine/draw/DrawList.h"
#include "engine/draw/Label.h"
#include "presentation/TooltipManager.h"
#include "run/Board.h"
#include "run/PlayerTile.h"
#include "run/Slot.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "run/shop/ShopManager.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CellType = LevelManager::Type;
using enum LevelManager::Direction;

Slot& Cell(int row, int column) { return *Board::Instance().GetSlot(row, column); }

// Names come out in the order of Board's Slots, which is why the tests can compare them with
// ElementsAre.
std::vector<std::string> Offered() {
  std::vector<std::string> names;
  for (const Slot* slot : Board::Instance().Slots) {
    if (slot->IsClickable) names.push_back(slot->Owner().Name);
  }
  return names;
}

QuestionMarkLevel& AnEvent() { return *RandomEventDB::Instance().AllLevels.front(); }

// The name is read from the live event database, so that must already be loaded when a save
// callback calls this.
void PutEvent(SlotData& cell, bool completed) {
  cell.Type = CellType::Random;
  cell.RandomEventName = AnEvent().Owner().Name;
  cell.IsCompleted = completed;
}

using BoardByHand = BothPlatformsTest;
INSTANTIATE_TEST_SUITE_P(On, BoardByHand, testing::Bool(), PlatformName);

TEST_P(BoardByHand, OnlyAnOfferedCellTakesTheTokenAndStartsItsMatch) {
  StartRun([](SaveData& save) { StandAt(save, 1, 0, 3); });
  EXPECT_THAT(Offered(), ElementsAre("Slot 7"));
  EXPECT_EQ(Cell(1, 3).PointsText->Text, "9000");

  // Slot 11 is (2, 3), two rows up and not on offer. Slot 7 is on offer, but the cleared
  // CanChooseSlot must hold back even that click.
  game->Click("Slot 11");
  Walker().CanChooseSlot = false;
  game->Click("Slot 7");
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 3));

  Walker().CanChooseSlot = true;
  Walk(Up);
  EXPECT_TRUE(Match().InMatch);
  EXPECT_EQ(Walker().RoundTarget(), 9000u);
  EXPECT_TRUE(Cell(0, 3).IsComplete);
  EXPECT_EQ(Game().EndRoundData.FurthestLevel, 9);
  EXPECT_THAT(Offered(), IsEmpty());
}

TEST_P(BoardByHand, AskingAboutTheBossExplainsItWithoutEntering) {
  StartRun([](SaveData& save) {
    StandAt(save, 0, 3, 2);
    CellOf(save, 3, 3).BossType = BossType::SilentKiller;
  });
  TooltipManager& tooltips = TooltipManager::Instance();
  game->Hover("Slot 15");
  ASSERT_TRUE(tooltips.IsShowing());
  EXPECT_EQ(tooltips.tooltip->tooltipTitleText->PlainText(), "The Silent Killer");
  EXPECT_TRUE(Walker().IsBoardInView());

  game->Click("Slot 0");
  EXPECT_FALSE(tooltips.IsShowing());
}

using BoardTest = GameTest;

TEST_F(BoardTest, ArrowKeysChooseOnlyWhatAClickCould) {
  StartRun([](SaveData& save) { PutEvent(CellOf(save, 0, 1), /*completed=*/true); });
  // The completed event on the right is not on offer while the cell above is still open, so Right
  // must do nothing.
  game->Press(Key::Right);
  game->Click("MenuButton");
  game->Press(Key::Up);
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 0));
  // Coming back from the settings leads to the menu and not to the board, so Up must still be
  // ignored afterwards.
  for (const char* button : {"SettingsButton", "SettingsScreen/BackButton"}) {
    game->Wait(1);
    game->Click(button);
  }
  game->Wait(1);
  game->Press(Key::Up);
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 0));

  QuitAndContinue();
  game->Press(Key::Up);
  game->Press(Key::Up);
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(1, 0));
}

// The offered cells pulse, but not under a page, where nobody would see it and the window would paint for it.
TEST_F(BoardTest, TheCellsOnOfferPulseOnlyWhileNoPageCoversThem) {
  StartRun();
  // Draws the world twice, 0.3 seconds apart and with no input between, so a difference can only
  // come from something that animates by itself.
  const auto changesOnItsOwn = [this] {
    DrawList before;
    DrawList after;
    World::Current().Draw(before);
    game->Wait(0.3f);
    World::Current().Draw(after);
    return !(before == after);
  };
  EXPECT_TRUE(changesOnItsOwn());
  const std::pair<const char*, const char*> pages[]{{"BagButton", "CloseButton"},
                                                    {"ReferenceButton", "ReferenceScreen/BackButton"},
                                                    {"MenuButton", "ResumeButton"}};
  for (const auto& [open, close] : pages) {
    ClickWhenReady(open);
    // Lets the page finish opening, since its own movement would otherwise count as a change.
    game->Wait(1);
    EXPECT_FALSE(changesOnItsOwn()) << open;
    ClickWhenReady(close);
    game->Wait(1);
    EXPECT_TRUE(changesOnItsOwn()) << close;
  }
}

TEST_F(BoardTest, TheBoardAfterABossIsSavedAtOnceButWaitsForTheShop) {
  StartShop([](SaveData& save) { StandAt(save, 0, 3, 2); });
  // The index counts from zero: 1 here is the "Board 2 of 4" shown once the shop is left.
  EXPECT_EQ(Saved().CurrentBoardIndex, 1);
  game->Press(Key::Up);
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 0));

  LeaveShop();
  EXPECT_EQ(Walker().BoardTitle->Text, "Board 2 of 4");
  EXPECT_LT(glm::distance(Walker().PlayerTile->Position(), Cell(0, 0).Position()), 0.01f);
  game->Press(Key::Up);
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(1, 0));
}

TEST_F(BoardTest, SpentCellsAreCrossedOnlyWhenThereIsNoOtherWay) {
  StartRun([](SaveData& save) {
    // Both ways out of the start, Slots 1 and 4, are spent, so both are offered rather than
    // leaving the token stuck.
    for (const Vec2Int place : {Vec2Int(0, 1), {1, 0}, {0, 2}}) PutEvent(CellOf(save, place.x, place.y), true);
    CellOf(save, 1, 1).IsCompleted = true;
  });
  EXPECT_THAT(Offered(), ElementsAre("Slot 1", "Slot 4"));

  Walk(Right);
  EXPECT_TRUE(Walker().IsBoardInView());
  EXPECT_EQ(Saved().EndRoundData.EventsVisited, 0);
  EXPECT_EQ(Saved().Boards[0].PlayerCoordinates.y, 1);
  // Slot 5 was marked completed as well, yet it is offered ahead of the spent event in Slot 2, and
  // stepping on it starts a match.
  EXPECT_THAT(Offered(), ElementsAre("Slot 5"));

  Walk(Up);
  EXPECT_TRUE(Match().InMatch);
}

TEST_F(BoardTest, CellsWithNothingToPlayHandTheMoveBack) {
  StartRun([](SaveData& save) {
    CellOf(save, 0, 1) = {.Type = CellType::Random, .Column = 1, .RandomEventName = "Retired"};
    CellOf(save, 0, 2).Type = CellType::Start;
    CellOf(save, 0, 3).Type = CellType::Shop;
  });
  // This error is already there before the first step; walking onto the cell then adds the second
  // one.
  ExpectError("Could not find random event with name: Retired");
  Walk();
  ExpectError("No random event found");
  Walk();
  Walk();
  EXPECT_TRUE(ShopManager::Instance().IsShopRound());
  LeaveShop();
  EXPECT_THAT(Offered(), ElementsAre("Slot 7"));
}

TEST_F(BoardTest, AnEventReplayedAfterLoadingLocksTheBoardAndCompletesOnce) {
  StartRun([](SaveData& save) {
    StandAt(save, 0, 1, 1);
    PutEvent(CellOf(save, 1, 1), /*completed=*/false);
  });
  int returns = 0;
  Walker().OnBoardStateActive.Add(&Walker(), [&] { ++returns; });

  // LevelCompleted is raised twice a visit but may hand the board back once, so four raises in all
  // leave returns at 2.
  for (const int visit : {1, 2}) {
    Walker().Replay(Cell(1, 1));
    game->Press(Key::Up);
    game->Wait(1);
    EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(1, 1));
    EXPECT_TRUE(AnEvent().Owner().IsActiveInScene());
    EXPECT_FALSE(Walker().IsBoardInView());

    AnEvent().LevelCompleted.Raise();
    AnEvent().LevelCompleted.Raise();
    EXPECT_EQ(returns, visit);
    EXPECT_THAT(Offered(), ElementsAre("Slot 6", "Slot 9"));
  }
}

}  // namespace
}  // namespace odds
