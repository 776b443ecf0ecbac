/*
 * Plays events from the board and checks what they leave behind: the player's place, the completed
 * cells, the held items and the save. The first group plays on the board and runs once for each
 * value of the Bool parameter. The two tests at the end ask the event database directly which
 * events suit a cell and how it avoids repeats.
 */
#include "events/EventTest.h"
#include "match/ConsumableZone.h"
#include "presentation/Notecard.h"
#include "run/Slot.h"
#include "run/events/Contracts/Contract.h"

namespace odds {
namespace {

using Direction = LevelManager::Direction;
using EventsOnTheBoard = EventTest;
INSTANTIATE_TEST_SUITE_P(On, EventsOnTheBoard, testing::Bool(), PlatformName);

TEST_P(EventsOnTheBoard, TheBluePillLeadsBackToTheStartOfABoardThatStaysAsItWas) {
  StartBefore("Pills", [](SaveData& save) {
    // The edit runs after the row has been filled with Pills, so this replaces the first copy and
    // leaves the ones in columns 2 and 3.
    PutEvent(save, 0, 1, "PlusBlankContract");
    save.MaxWords = 4;
    save.MaxBlanks = 2;
  });
  Walk();
  // The full path is given because Choose looks under the event passed to StartBefore, which is
  // Pills.
  ClickWhenReady("PlusBlankContract/SignButton");
  Walk();
  Choose("BluePillButton");
  // The red pill pressed straight after the blue one must do nothing, or the player would not end
  // up back at the start of this board.
  Prod("RedPillButton");
  AwaitBoard();
  SaveData save = Saved();
  EXPECT_EQ(save.MaxWords, 3);
  EXPECT_EQ(save.Boards.at(save.CurrentBoardIndex).PlayerCoordinates.ToVector2Int(), Vec2Int(0, 0));
  EXPECT_TRUE(CellOf(save, 0, 1).IsCompleted);
  // The blue pill leaves its own cell open, so the player can come back to it.
  EXPECT_FALSE(CellOf(save, 0, 2).IsCompleted);
  // The spent contract is not on offer while there is another way.
  EXPECT_FALSE(Walker().NextSlot(Direction::Right)->IsClickable);
  EXPECT_TRUE(Walker().NextSlot(Direction::Up)->IsClickable);
}

TEST_P(EventsOnTheBoard, AfterTheBluePillSpentEventsAreCrossedToReachTheRedOne) {
  StartBefore("Pills", [](SaveData& save) {
    PutEvent(save, 0, 1, "PlusBlankContract");
    // With a completed event above the start as well, both ways out are spent, and the contract's
    // cell must let the player through.
    PutEvent(save, 1, 0, "PiggyBank");
    CellOf(save, 1, 0).IsCompleted = true;
    save.MaxWords = 1;
    save.MaxBlanks = 2;
  });
  Walk();
  ClickWhenReady("PlusBlankContract/SignButton");
  Walk();
  Answer("BluePillButton");
  Walk();
  // Stepping onto the spent contract opens no event, so the board stays in view and the next walk
  // reaches the pills.
  ASSERT_TRUE(Walker().IsBoardInView());
  Walk();
  Choose("RedPillButton");
  Prod("RedPillButton");
  AwaitBoard();

  const SaveData save = Saved();
  EXPECT_EQ(save.MaxWords, 4);
  EXPECT_EQ(save.MaxBlanks, 4);
  // The red pill leads from board index 2 to the start of the next one, where the next step begins
  // a match.
  EXPECT_EQ(save.CurrentBoardIndex, 3);
  EXPECT_EQ(save.Boards.at(3).PlayerCoordinates.ToVector2Int(), Vec2Int(0, 0));
  Walk();
  EXPECT_TRUE(Match().InMatch);
}

TEST_P(EventsOnTheBoard, CompassReplaysAnEventOfALoadedRunAndItEndsOnce) {
  StartBefore("PromiseOffer");
  Grant("Compass");
  Walk();
  Answer("SkipButton");
  QuitAndContinue();

  int returns = 0;
  // Added after the reload and before the compass is used, so it counts just the returns caused by
  // the replay. A second one would mean that the event ended twice.
  Walker().OnBoardStateActive.Add(&Walker(), [&] { ++returns; });
  Use(*ConsumableZone::Instance().GetItem("Compass"));
  Answer("TakeButton");
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(Saved().PersistentItemStates.size(), 1u);
  EXPECT_THAT(HeldItems(), testing::ElementsAre("Promise"));
}

TEST_P(EventsOnTheBoard, AnEventLeftAtOnceAndReplayedAtOnceStartsFresh) {
  StartBefore("PrizeWheel");
  const std::string card = Stage().GetBody();
  Item& compass = Grant("Compass");
  // The slot is clicked directly and the event skipped as soon as it runs, with no wait for the
  // board before the compass is used. The replay thus starts while the first visit is still
  // winding up.
  game->Click(*Walker().NextSlot(Direction::Right));
  Await("the event", [&] { return Stage().IsRunning(); });
  Choose("SkipButton");
  // Skipping must have changed the card, or finding the old text again below would prove nothing.
  ASSERT_NE(Stage().Notecard->Body->String(), card);
  compass.Use();
  game->Wait(4);
  EXPECT_EQ(Stage().Notecard->Body->String(), card);
  // After four seconds nothing left over from the first visit may have moved the card away from
  // its resting place.
  EXPECT_EQ(Stage().Notecard->LocalPosition(), Stage().CardEndPos);
  Answer("SpinButton");
}

TEST_P(EventsOnTheBoard, StickersThatNeedTheBoardWaitUntilAnEventIsOver) {
  StartBefore("PiggyBank");
  Item& compass = Grant("Compass");
  Item& stamp = Grant("Stamp");
  Item& coin = Grant("Coin");
  Walk();
  EXPECT_FALSE(compass.IsUsable());
  EXPECT_FALSE(stamp.IsUsable());
  // The coin does not need the board, so it can be used during the event that blocks the other
  // two.
  Use(coin);
  Answer("SellButton");

  Use(stamp);
  // The stamp puts an event on the slot above the player, who stands in column 1 of the bottom
  // row, hence cell (1, 1) in the save. The event it picks must not be a contract.
  QuestionMarkLevel* stamped = Walker().NextSlot(Direction::Up)->QuestionMarkLevel;
  ASSERT_NE(stamped, nullptr);
  EXPECT_EQ(dynamic_cast<Contract*>(stamped), nullptr);
  EXPECT_THAT(HeldItems(), testing::ElementsAre("Compass"));
  SaveData save = Saved();
  EXPECT_EQ(CellOf(save, 1, 1).RandomEventName, stamped->Owner().Name);
  Walk(Direction::Up);
  EXPECT_TRUE(stamped->IsRunning());
}

using EventChoice = GameTest;

TEST_F(EventChoice, EachEventKeepsToItsBoardsAndCells) {
  // For each board in turn: the cells right of the start and above it, and one further in.
  const std::pair<const char*, const char*> rules[] = {
      {"BlankWordContract", "xxx xxx xxx xxx "},
      {"PlusBlankContract", "xxx xxx xxx xxx "},
      {"StickerPrinter", "xxx xxx xxx xxx "},
      {"PoolBallContract", ".xx xxx xxx xxx "},
      {"GiftExchange", "..x xxx xxx xxx "},
      {"RerollContract", "... xxx xxx xxx "},
      {"TileStew", "... xxx xxx xxx "},
      {"TileEnhancementContract", "... xxx xxx xxx "},
      {"PiggyBank", "... xxx xxx xxx "},
      {"Magic8Ball", "... xxx xxx xxx "},
      {"BankLoanContract", "... ... xxx xxx "},
      {"PrizeWheel", "... ... xxx xxx "},
      {"DollOffer", "... ... xxx xxx "},
      {"PromiseOffer", "... ... xxx xxx "},
      {"Pills", "... ..x ..x ... "},
  };
  StartRun();
  for (const auto& [name, expected] : rules) {
    const QuestionMarkLevel& event = *RandomEventDB::Instance().GetEventByName(name);
    std::string offered;
    for (int board = 0; board < 4; ++board) {
      // Each board gives three marks, x where the event may be offered. For Pills, "... ..x ..x
      // ... " means the second and third boards only, and there just the inner cell 5.
      for (const int cell : {1, 4, 5}) offered += event.CanBeOffered(board, cell) ? 'x' : '.';
      offered += ' ';
    }
    EXPECT_EQ(offered, expected) << name;
  }
}

TEST_F(EventChoice, NoEventComesTwiceUntilAllThatFitHaveCome) {
  StartRun();
  const RandomEventDB& events = RandomEventDB::Instance();
  RandomEventDB::Names used;
  // Each draw must add a new name to the set, so no event comes twice within as many draws as
  // there are events.
  for (size_t drawn = 1; drawn <= events.AllLevels.size(); ++drawn) {
    events.GetEventForBoardGeneration(5, 2, used);
    ASSERT_EQ(used.size(), drawn);
  }
  // With all names used up, the next draw still finds an event: the set is emptied and starts
  // again with that one name.
  EXPECT_NE(events.GetEventForBoardGeneration(5, 2, used), nullptr);
  EXPECT_EQ(used.size(), 1u);
}

}  // namespace
}  // namespace odds
