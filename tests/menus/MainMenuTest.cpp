/*
 * Drives the title menu through a launched game and checks which tiers and trays can be chosen,
 * what continuing or replacing a run does, and where sliding screens come to rest. A test launches
 * or starts a run, brings up the selection screen, presses controls by object name, and then reads
 * the result from the rows, from what the pointer can reach, or from the saved run. OpenSelection
 * relaunches the game first, so wins and saves written before it are what the new screen shows.
 */
#include "engine/draw/Camera.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "menus/DifficultyNotecard.h"
#include "menus/DifficultyRow.h"
#include "menus/MainMenu.h"
#include "menus/SegmentedControl.h"
#include "run/MacroSaveManager.h"
#include "run/SaveManager.h"
#include "run/tutorial/TutorialSaveData.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using enum DifficultyTier;

class Menu : public GameTest {
 protected:
  static MainMenu& TheMenu() { return *Scene::FindFirst<MainMenu>(); }

  // One letter for each row that shows: Locked, Open or Won, in lower case unless it is selected.
  static std::string Rows() {
    std::string rows;
    for (const DifficultyRow* row : TheMenu().DifficultyNotecard->DifficultyRows) {
      // Completion is used as an index into the string, so 0 gives l, 1 gives o and 2 gives w.
      // Reordering that enum would silently change the letters. Rows that are not running add
      // nothing, which is why a continued run can read "O" instead of five letters.
      if (row->IsRunning()) rows += (row->Selected ? "LOW" : "low")[static_cast<int>(row->Completion)];
    }
    return rows;
  }

  void LaunchPastTheTutorial() {
    Launch();
    Files::Replace(TutorialSaveData::SavePath(), TutorialSaveData::CreateDefault().ToJson());
  }

  void OpenSelection() {
    game->Relaunch();
    Press("PlayButton");
  }

  // The half second lets the slide or the change of rows finish before the next check. Tests that
  // need presses in quick succession click directly instead.
  void Press(const char* name) {
    game->Click(name);
    game->Wait(0.5f);
  }
};

// With nothing won, only the first tier of the first tray is open. Pressing a locked tier must
// leave the selection alone, and the second tray can be looked at but not started.
TEST_F(Menu, WinsUnlockTiersAndTraysAndTheChoiceReachesTheRun) {
  LaunchPastTheTutorial();
  OpenSelection();
  EXPECT_EQ(Rows(), "Ollll");
  EXPECT_FALSE(game->CanReach("LeftButton") || game->CanReach("Continue"));
  Press("Adept");
  EXPECT_EQ(Rows(), "Ollll");
  Press("RightButton");
  EXPECT_EQ(Rows(), "lllll");
  EXPECT_FALSE(game->CanReach("StartButton"));

  for (const DifficultyTier tier : kDifficultyTiers)
    MacroSaveManager::Instance().MarkCompleted("Starter", tier);
  // Two wins on Volt open its third tier, so that tray reads "wwOll" once the screen has been
  // rebuilt.
  for (const DifficultyTier tier : {Novice, Adept}) MacroSaveManager::Instance().MarkCompleted("Volt", tier);
  OpenSelection();
  EXPECT_EQ(Rows(), "wwwwW");
  Press("RightButton");
  EXPECT_EQ(Rows(), "wwOll");
  // Adept is already won on Volt and is not the row selected by default, so finding it in the save
  // shows that the press was carried into the run.
  Press("Adept");
  Press("StartButton");
  EXPECT_EQ(Saved().SelectedTrayName, "Volt");
  EXPECT_EQ(Saved().SelectedDifficulty, Adept);
  EXPECT_FALSE(Saved().IsTutorialRun);
}

TEST_F(Menu, ContinueKeepsTheRunEvenIfItsTrayIsLockedAndNewRunReplacesIt) {
  StartRun([](SaveData& save) {
    save.Money = 99;
    save.SelectedTrayName = "Volt";
    save.SelectedDifficulty = Scholar;
  });
  OpenSelection();
  // Continuing shows one row, the tier of the saved run, and offers no arrows, so neither tray nor
  // tier can change under the run.
  EXPECT_EQ(Rows(), "O");
  EXPECT_EQ(TheMenu().DifficultyNotecard->GetSelectedDifficulty(), Scholar);
  EXPECT_FALSE(game->CanReach("LeftButton") || game->CanReach("RightButton"));
  Press("StartButton");
  EXPECT_EQ(Game().Money, 99);

  OpenSelection();
  Press("New Run");
  // New Run opens on the saved run's tray, which has not been unlocked here, so starting is barred
  // until the left arrow leads back to Starter.
  EXPECT_FALSE(game->CanReach("StartButton"));
  Press("LeftButton");
  Press("StartButton");
  EXPECT_EQ(Game().Money, 2);
  EXPECT_EQ(Saved().SelectedTrayName, "Starter");
}

TEST_F(Menu, ContinuingAnUnreadableRunStartsANewOneOnTheFirstTray) {
  LaunchPastTheTutorial();
  // One win on Starter is enough to open Volt, where the run is then started.
  MacroSaveManager::Instance().MarkCompleted("Starter", Novice);
  // A run on another tray, whose file is damaged before the title screen comes back.
  OpenSelection();
  Press("RightButton");
  Press("StartButton");
  EXPECT_EQ(Saved().SelectedTrayName, "Volt");
  // The damage is done while the run is in play, so the way back to the title must not write the
  // save again, or there would be no error left to meet.
  Files::Replace(SaveManager::SavePath(), "{ not a run");
  Press("MenuButton");
  Press("MainMenuButton");
  Press("PlayButton");
  ExpectError("Error loading game: ");
  Press("StartButton");
  EXPECT_EQ(Saved().SelectedTrayName, "Starter");
  EXPECT_TRUE(Walker().IsBoardInView());
}

TEST_F(Menu, PressesDuringTheSlideEndOnTheScreenAskedForLast) {
  LaunchPastTheTutorial();
  MainMenu& menu = TheMenu();
  // Calls Click on the buttons themselves, so one can be pressed even while its screen is sliding
  // away. The 0.1 second gaps fall inside the slide, and the last wait lets it finish.
  const auto pressInTurn = [&](std::initializer_list<Button*> buttons) {
    for (Button* button : buttons) {
      button->Click();
      game->Wait(0.1f);
    }
    game->Wait(0.5f);
  };
  pressInTurn({menu.PlayButton, menu.PlayButton});
  EXPECT_EQ(menu.SelectionScreen->LocalPosition().x, 0);
  EXPECT_TRUE(game->CanReach("StartButton"));
  // The last two presses both ask for the main screen, so it must rest at x 0 whatever the earlier
  // slides had begun.
  pressInTurn({menu.BackToMainButton, menu.PlayButton, menu.BackToMainButton, menu.BackToMainButton});
  EXPECT_EQ(menu.MainScreen->LocalPosition().x, 0);
  EXPECT_TRUE(game->CanReach("PlayButton"));
}

TEST_F(Menu, AQuickSwitchBackToNewRunKeepsTheArrows) {
  StartRun();
  OpenSelection();
  Press("New Run");
  // Clicked without the wait in Press, so New Run is chosen again before the switch to Continue
  // has settled.
  game->Click("Continue");
  Press("New Run");
  EXPECT_TRUE(game->CanReach("RightButton"));
  EXPECT_EQ(Rows(), "Ollll");
}

TEST_F(Menu, DisablingTheChosenSegmentFallsBackQuietly) {
  StartRun();
  OpenSelection();
  SegmentedControl& control = *TheMenu().SegmentedControl;
  // Segment 1 is the chosen one while a run can be continued. Disabling it moves the choice to 0,
  // and the later clicks on 1 and 2 must leave it there. The move must not log a New Run selection
  // either.
  control.SetSegmentEnabled(1, false);
  control.OnSegmentClicked(1);
  control.OnSegmentClicked(2);
  EXPECT_EQ(control.SelectedIndex, 0);
  EXPECT_FALSE(log.Contains("=== New Run Selected ==="));
}

TEST_F(Menu, TheDebugPanelUnlocksAndLocksEveryTier) {
  LaunchPastTheTutorial();
  OpenSelection();
  TheMenu().DifficultyNotecard->showDebugPanel = true;
  // Screen y counts from the bottom, so the distance from the top is subtracted from the height.
  // The presses at 64 and 98 pixels land on the unlocking and the locking control.
  const auto pressPanel = [this](float pixelsFromTop) {
    game->PointerDown(Camera::ScreenToWorld({100, Camera::ScreenSize().y - pixelsFromTop}));
    game->PointerUp();
  };
  pressPanel(64);
  EXPECT_THAT(Rows(), testing::Not(testing::HasSubstr("l")));
  pressPanel(98);
  EXPECT_EQ(Rows(), "Ollll");
}

TEST_F(Menu, TheCommunityButtonShowsOnlyWithAnAddress) {
  Launch();
  EXPECT_FALSE(game->CanReach("CommunityButton"));
  // The address is set before a second Launch, since the first game was started without one.
  options.CommunityUrl = "https://example.org/chat";
  Launch();
  Press("CommunityButton");
  EXPECT_THAT(game->Host().OpenedUrls, testing::ElementsAre(options.CommunityUrl));
}

}  // namespace
}  // namespace odds
