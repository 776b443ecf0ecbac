/*
 * Turns on debug switches in a running match, one at a time, and checks that the effect was absent
 * before, is there after a wait, and that the switch has cleared itself. The rows share one match
 * and run in table order, so later rows lean on earlier ones: the board is emptied before qi is
 * granted, the pause screen is shown before it is hidden, and completions go to 15, then 0, then
 * 1. Moving a row can make another fail.
 */
#include <functional>

#include "engine/draw/Label.h"
#include "match/ProgressBar.h"
#include "match/RoundWinPanel.h"
#include "match/Score.h"
#include "match/ScoreManager.h"
#include "presentation/HighlightDrag.h"
#include "presentation/Juice/FancyText.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/Transitioner.h"
#include "run/MacroSaveManager.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using DebugSwitchTest = GameTest;

TEST_F(DebugSwitchTest, EachActsOnceAndClearsItself) {
  StartMatch();
  MatchManager& match = Match();
  ProgressBar& bar = *match.ProgressBar;
  RoundWinPanel& receipt = RoundWinPanel::Instance();
  EndRound& summary = EndRound::Instance();
  MacroSaveManager& progress = MacroSaveManager::Instance();
  Score& popUp = Instantiate(ScoreManager::Instance().scorePrefab, ScoreManager::Instance().Parent);
  match.DebugLettersToGrant = "Qi!";  // what no tile can be is left out
  bar.DebugValue = 25;
  Transitioner::Instance().ShowMatchWin();  // a hidden receipt looks at no switch
  // These show what is hidden, and so not running.
  ScreenOverlay& pause = *Game().PauseScreen;
  HighlightDrag& hint = HighlightDrag::Instance();
  QuestionMarkLevel& event = *RandomEventDB::Instance().AllLevels.front();
  hint.debugEndPos = {4, 2};
  const auto wins = [&] { return progress.CurrentMacroData().Completions.size(); };

  const struct {
    // A reference to the component's own flag, so setting it through the row reaches the game.
    // That also works through a const row, since const does not pass through a reference member.
    bool& Switch;
    std::function<bool()> HasActed;
  } cases[] = {
      {match.DebugClearAllLetters, [&] { return match.BoardLetters().empty(); }},
      {match.DebugRunGrant, [&] { return match.BoardLetters() == "qi"; }},
      {match.tray->DebugLayout, [&] { return match.tray->slots[0]->LocalPosition() == Vec2(); }},
      {bar.DebugSetValue, [&] { return bar.ValueText->String() == "25"; }},
      {bar.DebugInitialize, [&] { return bar.Progress == 0.25f; }},
      {popUp.DebugShow, [&] { return popUp.scoreText->Text == "+100"; }},
      {receipt.DebugShow, [&] { return receipt.LineItems.size() == 4; }},
      {receipt.DebugShowSmall, [&] { return receipt.LineItems.size() == 3; }},
      {pause.DebugShow, [&] { return ScreenOverlay::AnyOpen(); }},
      {pause.DebugHide, [&] { return !pause.IsRunning(); }},
      {hint.testAnimation, [&] { return hint.IsRunning() && hint.endPos != hint.startPos; }},
      {event.DebugSetup, [&] { return event.IsRunning(); }},
      {summary._DebugLose, [&] { return summary.MoneySpentText->Text == "$1,000"; }},
      {summary._DebugHide, [&] { return !ScreenOverlay::AnyOpen(); }},
      {summary._DebugWin, [&] { return summary.TitleText->Text == "You Win!"; }},
      {progress.markAsCompleted, [&] { return progress.IsTrayUnlocked("Volt"); }},
      {progress.unlockAllDifficulties, [&] { return wins() == 15; }},
      {progress.resetAllProgress, [&] { return wins() == 0; }},
      {Game().DebugWin, [&] { return Game().HasRunEnded() && wins() == 1; }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    // Shows that the effect is not left over from setup or an earlier row. The receipt, for one,
    // must go from 4 line items to 3 for its second switch to prove anything.
    EXPECT_FALSE(row.HasActed());
    row.Switch = true;
    game->Wait(1.5f);
    EXPECT_TRUE(row.HasActed());
    EXPECT_FALSE(row.Switch);
  }
}

}  // namespace
}  // namespace odds
