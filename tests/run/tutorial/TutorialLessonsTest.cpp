/*
 * Plays the tutorial as a player would and checks that it can be finished, obediently or not. The
 * fixture's player follows the steps and calls OnStep for those shown, and the tests hang their
 * checks or their meddling there. PlayUntilStep, FollowTracks and PlayToTheEnd carry play onward,
 * and UnseenTracks tells what is still untaught. Each test has to call BeginTutorial before it
 * plays.
 */
#include <set>

#include "engine/draw/Camera.h"
#include "engine/draw/Label.h"
#include "engine/platform/Files.h"
#include "items/Boss.h"
#include "match/ConsumableZone.h"
#include "presentation/HighlightCircle.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/Tooltip.h"
#include "presentation/TooltipManager.h"
#include "run/Board.h"
#include "run/SaveManager.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/tutorial/TutorialTest.h"

namespace odds {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class TutorialLessons : public TutorialFixture<BothPlatformsTest> {
 protected:
  static void ExpectToBeLegible(const TutorialStep& step, bool phone) {
    SCOPED_TRACE(step.Text);
    // A phone player must not be told to click or point, nor the others to tap or drag.
    EXPECT_THAT(step.Text, Not(testing::ContainsRegex(phone ? "[Cc]lick|Point at" : "[Tt]ap |[Dd]rag")));
    for (const std::string& name : step.HighlightObjectsByName) EXPECT_TRUE(Scene::Find(name)) << name;
    const Object* target = HighlightCircle::Instance().Target();
    // A named focus object outranks the highlight circle's target. With neither, there is nothing
    // the instruction box could cover.
    if (!step.FocusObjectOne.empty()) target = Scene::Find(step.FocusObjectOne);
    if (!target) return;
    const Rect around = Rect::Around(target->Position(), Vec2(3));
    EXPECT_FALSE(Tutorial().InstructionContainer->WorldRect().Overlaps(around));
  }

  static void ExpectTheGuidedWords() {
    // The first two entries are read without asking for the size, so two words must have been
    // played by now.
    const auto words = Match().WordPlayedCount.begin();
    EXPECT_EQ(words[0].first, "cat");
    EXPECT_THAT(words[1].first, testing::StartsWith("qui"));
  }

  void MashKeys() {
    using enum Key;
    for (const Key key : {Space, Backspace, BackQuote, Tab, Return, Up, Right, Digit1}) game->Press(key);
    game->Type("zx");
  }

  // Every key, and a press on everything else that is on the screen, dimmed or not.
  void Meddle(const TutorialStep& step) {
    if (ScreenOverlay::AnyOpen()) return;
    MashKeys();
    for (const Object* root : Scene::Roots()) {
      // Gathered as Refs before the first press, because a press can destroy objects or change the
      // tree being walked; a Ref to a lost object turns false.
      std::vector<Ref<Object>> things;
      for (const Button* button : root->GetAllBelow<Button>()) things.emplace_back(button->Owner());
      for (const BoxCollider* box : root->GetAllBelow<BoxCollider>()) things.emplace_back(box->Owner());
      for (const Ref<Object>& thing : things) {
        // A press that moved the tutorial on ends the round, since the rest would meddle with a
        // step this call was not given.
        if (Tutorial().ShownStep() != &step) return;
        if (thing && IsAside(*thing)) PressAt(thing->Position());
      }
    }
  }

 private:
  static bool IsAside(const Object& thing) {
    // These two buttons are left alone, as are things the tutorial has lifted for the player to
    // use.
    const bool isWayOut = thing.Name == "MenuButton" || thing.Name == "NextButton";
    return thing.IsActiveInScene() && Camera::View().Contains(thing.Position()) && !isWayOut &&
           !Tutorial().IsLifted(thing);
  }

  void PressAt(Vec2 place) {
    game->PointerDown(place);
    game->PointerUp();
  }
};

TEST_P(TutorialLessons, DoingAsToldFinishesEveryTrack) {
  // The seed is set before BeginTutorial, so each pass plays a differently seeded run.
  for (options.Seed = 1; options.Seed <= 4; ++options.Seed) {
    SCOPED_TRACE(options.Seed);
    BeginTutorial();
    const Log::Capture terminal(Log::Severity::Warning);
    std::set<const TutorialStep*> shown;
    player->OnStep = [&](const TutorialStep& step) {
      shown.insert(&step);
      ExpectToBeLegible(step, options.Phone);
    };
    PlayToTheEnd();

    EXPECT_THAT(UnseenTracks(), IsEmpty());
    // The set holds each step once, so equal sizes mean that no step in the scene went unshown.
    EXPECT_EQ(shown.size(), Scene::FindAll<TutorialStep>().size());
    ExpectTheGuidedWords();
    EXPECT_THAT(HeldItems(), Contains("Steak"));
    const auto isGold = [](const Tile* tile) {
      return tile->Data.Enhancement->Type() == EnhancementType::Gold;
    };
    EXPECT_EQ(std::ranges::count_if(Match().AllTiles(), isGold), 2);
    EXPECT_EQ(Game().WordLengthLevels.at(6).level, 2);
    EXPECT_THAT(terminal.Lines, IsEmpty());
  }
}

TEST_P(TutorialLessons, PressingAnythingElseDerailsNothing) {
  BeginTutorial();
  player->OnStep = [this](const TutorialStep& step) { Meddle(step); };
  // While a track is active but shows no step, OnStep has nothing to meddle with, so the keys are
  // mashed here too.
  while (!UnseenTracks().empty()) {
    while (Tutorial().IsActive && !Tutorial().ShownStep()) MashKeys();
    PlayOn();
  }
  ExpectTheGuidedWords();
}

// The board's card says to point at a picture, or to hold it on a phone, while its first steps are shown.
TEST_P(TutorialLessons, PicturesTellWhatWaitsThereWhileTheBoardIsTaught) {
  BeginTutorial();
  for (const char* words : {"You are the pawn", "Each number is a match's target"}) {
    PlayUntilStep(words);
    const TutorialStep* step = Tutorial().ShownStep();
    const Vec2Int standing = Walker().PlayerCoordinates;
    int pictures = 0;
    for (const Slot* cell : Board::Instance().Slots) {
      if (!cell->HasTooltip()) continue;
      ++pictures;
      game->Hover(cell->Owner().Name);
      // A cell with a tooltip must have a question mark level or a boss; the boss is read only
      // when there is no such level.
      const std::string title =
          cell->QuestionMarkLevel ? cell->QuestionMarkLevel->TooltipTitle : cell->Boss->Name();
      ASSERT_TRUE(TooltipManager::Instance().IsShowing()) << words << ": " << cell->Owner().Name;
      EXPECT_EQ(TooltipManager::Instance().tooltip->tooltipTitleText->Text, title);
      game->Click(cell->Owner().Name);
    }
    // Keeps the loop from passing without having checked a picture.
    EXPECT_GE(pictures, 2) << words;
    EXPECT_EQ(Tutorial().ShownStep(), step) << words;
    EXPECT_EQ(Walker().PlayerCoordinates, standing) << words;
  }
}

TEST_P(TutorialLessons, SellingTheCrownMovesTheLessonOn) {
  BeginTutorial();
  PlayUntilStep("Now " + std::string(options.Phone ? "drag" : "click") + " the Crown");
  Sell(*ConsumableZone::Instance().draggables.at(0));
  PlayToTheEnd();
  EXPECT_THAT(UnseenTracks(), IsEmpty());
}

TEST_P(TutorialLessons, LessonsMissedByWinningAtOnceComeLaterAndLosingEndsThem) {
  BeginTutorial();
  PlayUntilStep("Gold tiles");
  player->FollowTracks();
  // With the score at the target the match is won early, leaving BagAndLevels untaught.
  Match().Score = Walker().RoundTarget();
  PlayUntilStep("Good luck");
  EXPECT_THAT(UnseenTracks(), Contains("BagAndLevels"));
  PlayUntilStep("Stuck?");
  player->FollowTracks();

  // Leaves one word: with three allowed, two count as played, and "at" is the last.
  Match().CurrentWords = Game().maxWords - 1;
  PlayWord("at");
  ASSERT_TRUE(Game().HasRunEnded());
  EXPECT_FALSE(Tutorial().IsActive);
  ClickWhenReady("RestartButton");
  game->Wait(1);
  EXPECT_FALSE(Game().IsTutorialRun);
  EXPECT_FALSE(Tutorial().IsActive);
}

TEST_P(TutorialLessons, QuittingAtAnyStepLeavesARunThatCanBePlayedOn) {
  // All that outlives a quit is the two files, so each different pair of them is tried once.
  const auto contents = [](const auto& path) { return Files::Exists(path) ? Files::Read(path) : ""; };
  std::set<std::pair<std::string, std::string>> leftBehind;
  BeginTutorial();
  player->OnStep = [&](const TutorialStep&) {
    EXPECT_TRUE(ScreenOverlay::AnyOpen() || game->CanReach("MenuButton"));
    leftBehind.emplace(contents(SaveManager::SavePath()), contents(TutorialSaveData::SavePath()));
  };
  PlayToTheEnd();
  // Cleared before the replays, which could otherwise add to leftBehind while the loop below walks
  // it.
  player->OnStep = {};
  ASSERT_GE(leftBehind.size(), Tutorial().Tracks.size());

  for (const auto& [run, progress] : leftBehind) {
    SCOPED_TRACE(progress);
    Files::Replace(SaveManager::SavePath(), run);
    Files::Delete(TutorialSaveData::SavePath());
    // An empty string stands for a missing file, so the file then stays deleted.
    if (!progress.empty()) Files::Replace(TutorialSaveData::SavePath(), progress);
    game->Relaunch();
    PressPlay();
    ASSERT_TRUE(Game().IsTutorialRun);
    while (TutorialPlayer::IsBeingTaught() || Walker().Distance() < 3) PlayOn();
    EXPECT_TRUE(Tutorial().HasSeenTrack(TutorialTrack::Type::OnSawPoolBallPack));
  }
}

INSTANTIATE_TEST_SUITE_P(On, TutorialLessons, testing::Bool(), PlatformName);

}  // namespace
}  // namespace odds
