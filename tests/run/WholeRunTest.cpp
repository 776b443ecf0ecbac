/*
 * Plays runs from the first match to the last and checks what outlives them. A won run and a lost
 * one must both remove the save, while only the win leaves unlocks behind. Money is checked apart,
 * through its change event and the total spent.
 */
#include "engine/draw/Label.h"
#include "items/TrayDB.h"
#include "run/MacroSaveManager.h"
#include "run/SaveManager.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using enum DifficultyTier;
using enum LevelManager::Direction;
using WholeRunTest = GameTest;

TEST_F(WholeRunTest, WinningFourBoardsUnlocksTheNextTierAndTrayForGood) {
  StartRun();
  int matches = 0;
  while (!Game().HasRunEnded()) {
    // Stops a run that never ends: a 25th pass fails here instead of looping on.
    ASSERT_LT(matches, 24);
    Walk(matches++ % 2 ? Up : Right);
    WinMatch();
    // The last win ends the run, so nothing is left to collect and there is no shop to leave.
    if (Game().HasRunEnded()) break;
    Collect();
    LeaveShop();
  }
  EXPECT_EQ(matches, 24);
  EXPECT_EQ(EndRound::Instance().TitleText->Text, "You Win!");
  EXPECT_FALSE(SaveManager::HasExistingSave());
  Await("the summary", [this] { return game->CanReach("RestartButton"); });
  EXPECT_FALSE(EndRound::Instance().ProgressNotSaved->IsActiveInScene());

  // After a relaunch the unlocks have to come from what was written to disk.
  game->Relaunch();
  const MacroSaveData& progress = MacroSaveManager::Instance().CurrentMacroData();
  EXPECT_TRUE(progress.IsTrayUnlocked("Volt"));
  EXPECT_FALSE(progress.IsTrayUnlocked("Checkerboard"));
  EXPECT_TRUE(progress.IsDifficultyUnlocked("Starter", Adept));
  EXPECT_FALSE(progress.IsDifficultyUnlocked("Starter", Scholar));
  EXPECT_FALSE(progress.IsDifficultyUnlocked("Volt", Adept));
}

TEST_F(WholeRunTest, LosingEndsTheRunAndRestartKeepsTrayAndTier) {
  // One allowed word makes "cat" the last, so the match is lost at once.
  StartMatch([](SaveData& save) {
    save.SelectedTrayName = "Volt";
    save.SelectedDifficulty = Adept;
    save.MaxWords = 1;
  });
  PlayWord("cat");
  EXPECT_EQ(EndRound::Instance().TitleText->Text, "Game Over");
  Walker().ShowBoardChoices();
  EXPECT_FALSE(SaveManager::HasExistingSave());
  EXPECT_THAT(MacroSaveManager::Instance().CurrentMacroData().Completions, testing::IsEmpty());

  ClickWhenReady("RestartButton");
  game->Step(2);
  EXPECT_TRUE(Walker().IsBoardInView());
  EXPECT_EQ(Walker().Distance(), 0);
  EXPECT_EQ(Saved().SelectedTrayName, "Volt");
  EXPECT_EQ(Game().maxWords, 3);

  Game().GoToMainMenu();
  game->Step(2);
  EXPECT_EQ(Scene::FindAll<TrayDB>().size(), 1u);
}

TEST_F(WholeRunTest, MoneyMayFallBelowZeroAndOnlyPaymentsCountAsSpent) {
  StartRun();
  std::vector<Vec2Int> changes;
  Game().MoneyChanged.Add(&Game(), [&](int before, int after) { changes.emplace_back(before, after); });
  Game().ModMoney(-5);
  EXPECT_EQ(Game().MoneyTexts.front()->Text, "-3");
  Game().ModMoney(4);
  Game().ModMoney(INT_MAX);
  // From $2: 2 - 5 = -3, then -3 + 4 = 1, and 1 + INT_MAX stops at INT_MAX instead of overflowing.
  // Only the 5 taken counts as spent.
  EXPECT_THAT(changes, testing::ElementsAre(Vec2Int(2, -3), Vec2Int(-3, 1), Vec2Int(1, INT_MAX)));
  EXPECT_EQ(Game().EndRoundData.MoneySpent, 5);
}

}  // namespace
}  // namespace odds
