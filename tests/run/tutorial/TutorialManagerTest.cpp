/*
 * Checks the tutorial's manager where play leaves the guided path: letters that go missing,
 * buttons released from a gate, damaged progress, failing writes and debug switches. Progress
 * lives in a file apart from the run's save, and the question in many tests is whether pressing
 * Play keeps the run or replaces it with the tutorial. Runs planted with $99 make the answer
 * visible in the money. Files::AfterReplaceStep plays the part of a failing disk; it is shared by
 * the whole program, so the tests that set it clear it again.
 */
#include "engine/draw/Renderer.h"
#include "engine/platform/Files.h"
#include "run/SaveManager.h"
#include "run/tutorial/TutorialTest.h"

namespace odds {
namespace {

using testing::Contains;
using testing::HasSubstr;

using TutorialRun = TutorialFixture<GameTest>;

TEST_F(TutorialRun, ALetterStepWaitsThroughOtherChangesOfTheField) {
  BeginTutorial();
  PlayUntilStep("the A");
  const TutorialStep* step = Tutorial().ShownStep();
  game->Click("Tile T");
  EXPECT_EQ(LettersOf(*Match().field), "c");

  // Changes the field without adding the awaited letter; the same step must stay shown.
  Match().AddBlankToField();
  game->Wait(0.3f);
  EXPECT_EQ(Tutorial().ShownStep(), step);
  game->Type("a");
  EXPECT_THAT(player->ReadStep().Text, HasSubstr("the T"));
}

TEST_F(TutorialRun, ALetterThatLeavesTheTrayIsNotWaitedFor) {
  BeginTutorial();
  PlayUntilStep("Time to try your Crown");
  Tile* wanted = Match().tray->MostValuableTile('c');
  // With the c discarded the step has no letter to wait for, and the field ends up holding only
  // the o.
  Match().tray->RemoveDraggable(wanted);
  Match().discardZone->AddDraggable(wanted);
  player->FollowTracks();
  EXPECT_EQ(LettersOf(*Match().field), "o");
}

TEST_F(TutorialRun, AStickerWithNoTileToWorkOnIsNotWaitedFor) {
  BeginTutorial();
  PlayUntilStep("Each number");
  // Turns every tile into an e, so that the sticker finds none it could work on. The Crown is then
  // still held when the next lesson comes.
  for (Tile* tile : Match().AllTiles()) tile->Set(TileData::Of('e'));
  PlayUntilStep("Gold tiles");
  EXPECT_THAT(HeldItems(), Contains("Crown"));
}

TEST_F(TutorialRun, ReleasedGatesLeaveButtonsAsTheGameAllows) {
  BeginTutorial();
  PlayUntilStep("Stuck?");
  player->FollowTracks();
  EXPECT_FALSE(Match().submitButton->Interactable);
  EXPECT_FALSE(Match().backspaceButton->Interactable);
  EXPECT_TRUE(Match().shuffleButton->Interactable);

  PlayUntilStep("Watermelon");
  Game().ModMoney(5 - Game().Money);
  player->FollowTracks();
  EXPECT_FALSE(ShopManager::Instance().RerollButton->Interactable);
  EXPECT_TRUE(ShopManager::Instance().NextRoundButton->Interactable);
  for (const Sorted* drawing : Scene::FindAll<Sorted>()) EXPECT_EQ(drawing->LiftedTo, "");
}

TEST_F(TutorialRun, APurchaseStepTopsUpOnlyAPoorPlayer) {
  BeginTutorial();
  PlayUntilStep("Every win");
  Game().ModMoney(6 - Game().Money);
  PlayUntilStep("Steak");
  // $6 already pays for the Steak, so nothing is added. Paying its $4 leaves 2, and by the Crown's
  // step that has been raised to 5.
  EXPECT_EQ(Game().Money, 6);
  PlayUntilStep("Crown");
  EXPECT_EQ(Game().Money, 5);
}

TEST_F(TutorialRun, DamagedProgressIsKeptAsideAndTheRunGoesOn) {
  // The first text breaks off in the middle; the second is well-formed JSON but names the same key
  // twice.
  for (const char* damage :
       {"{\"CompletedTu", R"({"CompletedTutorials":{"keys":["a","a"],"values":[true,true]}})"}) {
    BeginTutorial();
    PlayUntilStep("Each number");
    Files::Replace(TutorialSaveData::SavePath(), damage);
    QuitAndContinue();
    ExpectError("Error loading tutorial progress: ");
    EXPECT_EQ(Files::Read(TutorialSaveData::SavePath().string() + ".damaged"), damage);

    QuitAndContinue();
    EXPECT_THAT(HeldItems(), Contains("Steak"));
    EXPECT_FALSE(Tutorial().IsActive);
  }
}

TEST_F(TutorialRun, DamagedProgressStillCountsAsStarted) {
  StartRun();
  // An empty file is not valid JSON, so loading it counts as damage.
  Files::Replace(TutorialSaveData::SavePath(), "");
  QuitAndContinue();
  ExpectError("Error loading tutorial progress: ");
  EXPECT_TRUE(TutorialManager::HasStartedTutorial());
}

TEST_F(TutorialRun, DamagedProgressThatCannotBeWrittenAgainStillKeepsPlayFromReplacingTheRun) {
  StartRun([](SaveData& save) { save.Money = 99; });
  Files::Replace(TutorialSaveData::SavePath(), "");
  QuitAndContinue(
      [] { Files::AfterReplaceStep = [](Files::ReplaceStep) { throw std::runtime_error("disk full"); }; });
  ExpectError("Error loading tutorial progress: ");
  // The damaged file was moved aside and no new one could be written, so nothing is left at this
  // path.
  EXPECT_FALSE(Files::Exists(TutorialSaveData::SavePath()));

  // Goes back through the menu without a relaunch, so Play is pressed in the same process that met
  // the damaged file.
  for (const char* button : {"MenuButton", "MainMenuButton"}) ClickWhenReady(button);
  game->Wait(0.5f);
  PressPlay();
  Files::AfterReplaceStep = {};
  ExpectError("Error saving tutorial progress: disk full");
  EXPECT_FALSE(Tutorial().IsActive);
  EXPECT_EQ(Game().Money, 99);
}

// What the data folder holds besides the run decides, when the tutorial's file is gone, whether Play may
// replace the run with the tutorial: only a newcomer's tutorial run may go.
TEST_F(TutorialRun, PlayKeepsTheRunOfAPlayerWhoHasBegunWhenTheTutorialsFileIsGone) {
  // One data folder per row: whether its run belongs to the tutorial, which file lies beside it
  // and whether Play must keep the run.
  struct Folder {
    const char* Name;
    bool TutorialRun;
    const char* Planted;  // besides the run
    bool Kept;
  };
  for (const Folder& folder :
       {Folder{"a run past the tutorial", false, nullptr, true},
        Folder{"the tutorial's run and progress across runs", true, "macro_progress.json", true},
        Folder{"the tutorial's run and its set-aside file", true, "tutorial_progress.json.damaged", true},
        Folder{"the tutorial's run alone", true, nullptr, false}}) {
    SCOPED_TRACE(folder.Name);
    StartRun([&](SaveData& save) {
      save.IsTutorialRun = folder.TutorialRun;
      // Board 1 marks the planted run; a fresh tutorial stands on board 0.
      StandAt(save, 1, 0, 0);
    });
    Files::Delete(TutorialSaveData::SavePath());
    if (folder.Planted) Files::Replace(Files::DataPath(folder.Planted), R"({"Completions": []})");
    game->Relaunch();
    PressPlay();
    EXPECT_EQ(Walker().BoardIndex, folder.Kept ? 1 : 0);
    EXPECT_EQ(Tutorial().IsActive, !folder.Kept);
  }
}

// A full disk that has room only once the run's file is gone, as the tutorial's run would take it.
TEST_F(TutorialRun, DamagedProgressOnAFullDiskKeepsTheRunAtEveryLaunch) {
  StartRun([](SaveData& save) { save.Money = 99; });
  Files::Replace(TutorialSaveData::SavePath(), "");
  // Writes fail only as long as the run's save exists. Were the save removed first, the tutorial
  // would find room and take over, which the checks on money would show.
  const auto fullDisk = [] {
    Files::AfterReplaceStep = [](Files::ReplaceStep) {
      if (Files::Exists(SaveManager::SavePath())) throw std::runtime_error("disk full");
    };
  };
  QuitAndContinue(fullDisk);
  ExpectError("Error loading tutorial progress: ");
  ExpectError("Error saving tutorial progress: disk full");
  // Two launches, because the failed write leaves the same situation for the next one.
  for (int launch = 0; launch < 2; ++launch) {
    game->Relaunch();
    PressPlay();
    ExpectError("Error saving tutorial progress: disk full");
    EXPECT_FALSE(Tutorial().IsActive);
    EXPECT_EQ(Game().Money, 99);
    EXPECT_FALSE(Saved().IsTutorialRun);
  }
  Files::AfterReplaceStep = {};
}

// A link in the file's place, on a disk with room: the run stays, and the log says why the file was not read.
TEST_F(TutorialRun, ALinkThatLeadsNowhereInPlaceOfTheProgressKeepsTheRun) {
  // The first link points to a file that does not exist, the second to itself.
  for (const char* target : {"nowhere.json", "tutorial_progress.json"}) {
    SCOPED_TRACE(target);
    StartRun([](SaveData& save) { save.Money = 99; });
    Files::Delete(TutorialSaveData::SavePath());
    std::filesystem::create_symlink(target, TutorialSaveData::SavePath());
    game->Relaunch();
    // Cleared so that the count below covers only what is logged from Play onward.
    log.Lines.clear();
    PressPlay();
    EXPECT_EQ(Game().Money, 99);
    EXPECT_FALSE(Tutorial().IsActive);
    EXPECT_EQ(log.Count("tutorial_progress.json cannot be read"), 1);
    QuitAndContinue();
    EXPECT_EQ(Game().Money, 99);
  }
}

TEST_F(TutorialRun, AnInterruptedWriteLeavesTheOldProgressAndPlayGoesOn) {
  BeginTutorial();
  PlayUntilStep("beat the target!");
  const std::string before = Files::Read(TutorialSaveData::SavePath());
  // Fails every write while this one step is followed; the file must keep its earlier contents.
  Files::AfterReplaceStep = [](Files::ReplaceStep) { throw std::runtime_error("disk full"); };
  player->FollowStep();
  Files::AfterReplaceStep = {};
  ExpectError("Error saving tutorial progress: disk full");
  EXPECT_EQ(Files::Read(TutorialSaveData::SavePath()), before);
  PlayUntilStep("Every win");
}

TEST_F(TutorialRun, DebugSwitchesStepThroughTheTracksAndResetThem) {
  BeginTutorial();
  PlayUntilStep("Then the U");
  // A switch is noticed on the next frame, hence the step after setting it.
  const auto flip = [this](bool& debugSwitch) {
    debugSwitch = true;
    game->Step();
  };
  flip(Tutorial().DebugNext);
  EXPECT_THAT(player->ReadStep().Text, HasSubstr("letter I"));
  flip(Tutorial().DebugPrev);
  EXPECT_THAT(player->ReadStep().Text, HasSubstr("the U"));
  flip(Tutorial().DebugTeardown);
  EXPECT_FALSE(Tutorial().IsActive);
  flip(Tutorial().DebugSetup);
  EXPECT_THAT(player->ReadStep().Text, HasSubstr("Welcome"));
  EXPECT_THAT(Files::Read(TutorialSaveData::SavePath()), testing::Not(HasSubstr("true")));
}

TEST_F(TutorialRun, TheSettingsPageResetsItAndPlayThenReplacesTheRun) {
  StartRun([](SaveData& save) { save.Money = 99; });
  EXPECT_FALSE(Tutorial().IsActive);
  for (const char* button : {"MenuButton", "SettingsButton", "ResetTutorialButton"}) ClickWhenReady(button);
  game->Wait(0.5f);
  ASSERT_EQ(Scene::Name(), "MainMenu");
  PressPlay();
  EXPECT_TRUE(Tutorial().IsActive);
  // $7 rather than 99 shows that the old run was replaced.
  EXPECT_EQ(Game().Money, 7);
}

}  // namespace
}  // namespace odds
