/*
 * Checks that the groups of the main scene end up in the same places however quickly one change
 * follows another. Layout writes what is in view as text, so whole states can be compared as
 * strings: hurried against patient, debug switch against direct call, or the shop after a real win
 * against the shop before it. Stage and EventNumber look their objects up on each call, because
 * the scene is loaded again between runs.
 */
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "presentation/Transitioner.h"
#include "run/events/QuestionMarkLevel.h"
#include "run/events/RandomEventDB.h"
#include "support/GameTest.h"

namespace odds {
namespace {

Transitioner& Stage() { return Transitioner::Instance(); }

Level& EventNumber(int index) { return *RandomEventDB::Instance().AllLevels.at(index); }

// Which groups can be seen, and where.
std::string Layout() {
  const Transitioner& stage = Stage();
  std::string shown;
  for (const Object* group : std::initializer_list<const Object*>{
           stage.Board, stage.ScreenTitle, stage.ShopItemsBoard, stage.ShopCanvas, stage.MatchCanvas,
           stage.SharedCanvas, stage.Field, stage.MatchTopRow, stage.MatchBottomRow, stage.MatchWinPanel,
           stage.LetterPack, &EventNumber(0).Owner(), &EventNumber(1).Owner()}) {
    // Groups parked more than 13 units from the centre count as out of view, so their exact
    // parking places do not matter.
    if (!group->IsActiveInScene() || glm::length(group->Position()) > 13) continue;
    const auto* fade = group->Get<CanvasGroup>();
    // Adding 50 keeps a coordinate a hair below zero from printing as -0.00, which would differ
    // from 0.00 in the comparison.
    shown +=
        fmt::format("{} at {:.2f}, {:.2f}", group->Name, group->Position().x + 50, group->Position().y + 50);
    if (fade) shown += fmt::format(" alpha {} pointer {}", fade->Alpha, fade->TakesPointer);
    if (group == stage.ScreenTitle) shown += " " + stage.ScreenTitleText->Text;
    shown += '\n';
  }
  return shown;
}

void ShowEvent(int index) {
  Stage().ShowRandomEvent(EventNumber(index));
  // The level is switched on separately here, and Layout lists it only while it is active.
  EventNumber(index).SetActive(true);
}

using TransitionerTest = GameTest;

TEST_F(TransitionerTest, HurriedChangesEndInTheSameLayoutAsPatientOnes) {
  // The order follows a run from match to rewards, shop and events. Event 0 comes twice, and then
  // event 1, to cover both reopening a level and changing to another.
  const std::vector<std::function<void()>> changes{
      [] { Stage().ShowMatchStart(); },
      [] { Stage().ShowMatchWin(); },
      [] { Stage().HideMatch(), Stage().ShowShop(); },
      [] { Stage().ShowLetterRewards(); },
      [] { Stage().HideLetterRewards(); },
      [] { Stage().HideShop(); },
      [] { ShowEvent(0); },
      [] { Stage().HideRandomEvent(); },
      [] { ShowEvent(0); },
      [] { Stage().HideRandomEvent(); },
      [] { ShowEvent(1); },
      [] { Stage().HideRandomEvent(); },
      [] { Stage().ShowShop(); },
      [] { Stage().HideShop(); },
      [] { Stage().ShowMatchStart(); },
  };
  StartRun();
  // Loads the scene afresh, plays the first count changes with a fixed number of frames after
  // each, then waits a second for the last movement to end.
  const auto layoutAfter = [&](size_t count, int framesBetween) {
    Scene::Load("Main");
    game->Step(2);
    for (const auto& change : std::span(changes).first(count)) {
      change();
      game->Step(framesBetween);
    }
    game->Wait(1);
    return Layout();
  };
  // Growing the sequence one change at a time shows which change first breaks the layout. It
  // starts at 2, as a single change has none after it to interrupt it.
  for (size_t count = 2; count <= changes.size(); ++count) {
    const std::string patient = layoutAfter(count, 40);
    // One frame interrupts a movement just as it begins, and 20 frames cut into it later, against
    // the 40 of the patient run.
    for (const int frames : {1, 20}) EXPECT_EQ(layoutAfter(count, frames), patient) << count << " changes";
  }
}

TEST_F(TransitionerTest, EachDebugSwitchRunsItsChangeOnce) {
  using T = Transitioner;
  const std::pair<bool T::*, std::function<void(T&)>> switches[] = {
      {&T::DebugShowMatchStart, &T::ShowMatchStart},
      {&T::DebugShowMatchWin, &T::ShowMatchWin},
      {&T::DebugShowShop, &T::ShowShop},
      {&T::DebugShowPoolBallRewards, &T::ShowPoolBallRewards},
      {&T::DebugHidePoolBallRewards, &T::HidePoolBallRewards},
      {&T::DebugShowBoard, &T::ShowBoard},
      {&T::DebugInitialize, &T::Initialize},
      {&T::DebugHideRandomEvent, &T::HideRandomEvent},
  };
  StartRun();
  const auto layouts = [&](bool bySwitch) {
    Scene::Load("Main");
    game->Step(2);
    std::string seen;
    for (const auto& [flag, change] : switches) {
      // A switch is only set here, and a later frame runs its change and clears it. The cast to
      // void gives both branches the same type.
      bySwitch ? void(Stage().*flag = true) : change(Stage());
      game->Wait(1.5f);
      EXPECT_FALSE(Stage().*flag);
      // Each layout is appended, so the two runs have to agree after every switch and not just at
      // the end.
      seen += Layout();
    }
    return seen;
  };
  EXPECT_EQ(layouts(true), layouts(false));
}

TEST_F(TransitionerTest, CollectingAtOnceLeavesOnlyTheShop) {
  StartShop();
  const std::string shop = Layout();
  LeaveShop();
  Walk();
  // The score already meets the target, so playing one word wins the match.
  Match().Score = Walker().RoundTarget();
  SetHand("cat");
  Spell("cat");
  game->Press(Key::Return);
  Await("the win", [] { return !Match().InMatch; });
  // Collects as soon as the match is over, without waiting for the win panel to settle, so its
  // movement must not bring it back over the shop.
  game->Press(Key::Return);
  game->Wait(3);
  EXPECT_EQ(Layout(), shop);
  EXPECT_TRUE(game->CanReach("NextRoundButton"));
  EXPECT_FALSE(game->CanReach("CollectRewardsButton"));
}

}  // namespace
}  // namespace odds
