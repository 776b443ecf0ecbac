/*
 * Checks what SaveData::CreateDefault puts into a new run: the limits that follow from the chosen
 * tray and tier, and the layout of the boards. The choices are read from shared singletons, so a
 * test sets those before it creates the run.
 */
#include <set>

#include "items/DifficultyDB.h"
#include "items/TrayDB.h"
#include "run/tutorial/TutorialManager.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using CellType = LevelManager::Type;
using enum DifficultyTier;
using NewRunTest = GameTest;

TEST_F(NewRunTest, TrayAndTierSetTheLimitsAndTargets) {
  struct Row {
    int Tray;
    DifficultyTier Tier;
    int Words, Blanks, Rerolls;
    size_t Tiles;
    uint64_t LastTarget;
  };
  StartRun();
  // Rows that share a tray show what the tier alone changes: Novice to Adept takes the words from
  // 5 to 4, and Expert to Genius takes the blanks from 3 to 4 and doubles the target.
  for (const Row& row : {Row{0, Novice, 5, 3, 0, 25, 100'000}, Row{0, Adept, 4, 3, 0, 25, 100'000},
                         Row{1, Scholar, 4, 3, 1, 29, 200'000}, Row{2, Expert, 4, 3, 0, 17, 200'000},
                         Row{2, Genius, 4, 4, 0, 17, 400'000}}) {
    SCOPED_TRACE(NameOf(row.Tier));
    TrayDB::Instance().SetCurrentTrayIndex(row.Tray);
    DifficultyDB::Instance().CurrentDifficulty = row.Tier;
    const SaveData run = SaveData::CreateDefault().value();
    EXPECT_EQ(std::tie(run.MaxWords, run.MaxBlanks, run.NumFreeRerolls),
              std::tie(row.Words, row.Blanks, row.Rerolls));
    EXPECT_EQ(TrayDB::Instance().CurrentTray()->Data().LetterDistribution.size(), row.Tiles);
    EXPECT_EQ(DifficultyDB::Instance().GetRoundTarget(30), row.LastTarget);
  }
}

TEST_F(NewRunTest, EveryBoardHasItsOwnBossAndFourEventsThatKeepClearOfTheTutorial) {
  StartRun();
  TutorialManager::WipeTutorialProgress();
  for (int attempt = 0; attempt < 50; ++attempt) {
    const SaveData run = SaveData::CreateDefault().value();
    ASSERT_TRUE(run.IsTutorialRun);
    ASSERT_NO_THROW(run.CheckPlayable(Walker().BoardSizes));
    // A set drops duplicates, so a boss shared by two boards would leave fewer than four.
    std::set<BossType> bosses;
    for (const BoardData& board : run.Boards) {
      bosses.insert(board.BoardSlots.back().BossType);
      EXPECT_EQ(board.BoardSlots.front().Type, CellType::Start);
      EXPECT_EQ(std::ranges::count(board.BoardSlots, CellType::Random, &SlotData::Type), 4);
    }
    EXPECT_EQ(bosses.size(), 4u);
    // With four cells to a row, these are the cells one or two steps from the start: 5 is (1, 1)
    // and 8 is (2, 0).
    for (const int near : {1, 2, 4, 5, 8}) EXPECT_EQ(run.Boards[0].BoardSlots[near].Type, CellType::Enemy);
  }
}

}  // namespace
}  // namespace odds
