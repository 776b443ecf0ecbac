/*
 * Plays tweens, sequences, delayed calls and routines through simulated time, then checks where an
 * object stands and which numbered notes were written. Callbacks and routines append to one shared
 * list, so its contents show both the order and the number of calls. Negative numbers mark notes
 * that must not appear.
 */
#include <gmock/gmock.h>

#include "engine/WorldTest.h"
#include "engine/time/Animate.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace odds {
namespace {

using testing::ElementsAre;

class TimeTest : public WorldTest {
 protected:
  auto Note(int what) {
    return [this, what] { notes.push_back(what); };
  }
  float X() const { return thing->Position().x; }

  Routine NoteAfter(float seconds, int what) {
    co_await Seconds(seconds);
    notes.push_back(what);
  }
  // The tween is taken by value, so the coroutine frame keeps its own handle for as long as it
  // waits.
  Routine NoteAfter(Tween tween, int what) {
    co_await tween;
    notes.push_back(what);
  }

  std::vector<int> notes;
  Ref<Object> thing = Scene::Create("Thing");
  Ref<Component> runner = Scene::Create("Runner").Add<Component>();
};

class FrameRateTest : public TimeTest, public testing::WithParamInterface<float> {
 protected:
  // Waits that fit no frame, a routine within a routine, and a tween started by another's completion.
  Routine Stagger() {
    for (int i = 0; i < 10; ++i) co_await NoteAfter(0.013f, i);
    co_await Sequence().AppendInterval(0.07f).Append(Move(thing, {1, 0}, 0.21f));
    DelayedCall(runner, 0.09f, [this] { Move(thing, {11, 0}, 1).Ease(Easing::Linear); });
  }
};

// The ten waits end at 0.13 s, the sequence at 0.13 + 0.07 + 0.21 = 0.41 s and the delayed call at
// 0.5 s. The last move from 1 to 11 is then half done after one second, at 6. At 30 frames per
// second a frame spans more than two of the 0.013 s waits, so time dropped at any handover would
// show in the result.
TEST_P(FrameRateTest, LeftOverTimeIsCarriedOn) {
  frameRate = GetParam();
  runner->StartRoutine(Stagger());
  Run(1);
  EXPECT_EQ(notes.size(), 10u);
  EXPECT_NEAR(X(), 6, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, testing::Values(30.f, 60.f, 240.f));

TEST_F(TimeTest, ALongStallIsPlayedAsAShortFrame) {
  Move(thing, {10, 0}, 1).Ease(Easing::Linear);
  // A single step of five seconds counts as 0.1 s, which moves the object 1 of its 10 units.
  world.Step(5);
  EXPECT_NEAR(X(), 1, 1e-3);
}

// The first move runs from 0 to 0.5 s with the joined call at 0.25 s, the interval lasts until 1 s
// and the second move until 1.5 s. A part keeps its own completion, so 3 is noted, but a second
// OnComplete on the sequence replaces the first, so -1 is not.
TEST_F(TimeTest, ASequencePlaysItsPartsInOrderAndHasOneCompletion) {
  Sequence()
      .AppendCallback(runner, Note(1))
      .Append(Move(thing, {4, 0}, 0.5f).OnComplete(runner, Note(3)))
      .Join(DelayedCall(runner, 0.25f, Note(2)))
      .AppendInterval(0.5f)
      .Append(MoveLocalY(thing, 2, 0.5f))
      .OnComplete(runner, Note(-1))
      .OnComplete(runner, Note(4));
  EXPECT_TRUE(notes.empty());
  Run(1.45f);
  EXPECT_THAT(notes, ElementsAre(1, 2, 3));
  Run(0.05f);
  EXPECT_THAT(notes, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(thing->Position(), Vec2(4, 2));
}

TEST_F(TimeTest, AKillByIdStopsOrCompletes) {
  Move(thing, {10, 0}, 1).Ease(Easing::Linear).Id(7).OnComplete(runner, Note(1));
  DelayedCall(runner, 0.6f, Note(2)).Id(8);
  Run(0.5f);
  // Without a mode the kill just stops: the object stays half way at 5 and note 1 is never
  // written. The call with id 8 is untouched and still fires.
  KillTweens(7);
  Run(1);
  EXPECT_NEAR(X(), 5, 1e-3);

  Sequence().Append(Move(thing, {20, 0}, 1)).AppendCallback(runner, Note(3)).Id(7).OnComplete(runner, Note(4));
  // Completing takes effect at once, without a step: the move jumps to its end, and the inner
  // callback runs before the completion. The later Run shows that neither runs twice.
  KillTweens(7, KillMode::Complete);
  EXPECT_EQ(X(), 20);
  Run(2);
  EXPECT_THAT(notes, ElementsAre(2, 3, 4));
}

TEST_F(TimeTest, ACallbackMayKillTheSequenceThatItBelongsTo) {
  const auto killedFromWithin = [this](KillMode mode) {
    notes.clear();
    return Sequence()
        .AppendCallback(runner, [mode] { KillTweens(7, mode); })
        .AppendInterval(9)
        .AppendCallback(runner, Note(1))
        .Id(7)
        .OnComplete(runner, Note(2));
  };
  killedFromWithin(KillMode::Complete);
  Step();
  EXPECT_THAT(notes, ElementsAre(1, 2));
  // Here the outer kill runs the first callback, which kills the same sequence again while it is
  // being completed. The remaining notes must still come once each.
  killedFromWithin(KillMode::Complete).Kill(KillMode::Complete);
  EXPECT_THAT(notes, ElementsAre(1, 2));
  // The inner Stop wins over the outer Complete that is already under way, so nothing after the
  // first callback runs.
  killedFromWithin(KillMode::Stop).Kill(KillMode::Complete);
  Run(10);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TimeTest, LoopsRestartOrGoBackTheWayTheyCame) {
  const auto thereAndOn = [this] {
    thing->SetPosition({});
    return Sequence()
        .Append(Move(thing, {1, 0}, 1).Ease(Easing::Linear))
        .Append(Move(thing, {5, 0}, 1).Ease(Easing::Linear));
  };
  // Samples fall at 2.5, 3.5 and 4.5 s of a two-second loop. Restart reads it at 0.5, 1.5 and 0.5
  // s, giving 0.5, 3 and 0.5. Yoyo is running backwards at the first two, so they match 1.5 and
  // 0.5 s of the forward run, and it goes forwards again for the third.
  for (const auto& [kind, expected] :
       {std::pair(Loop::Restart, std::array{0.5f, 3.f, 0.5f}), {Loop::Yoyo, {3, 0.5f, 0.5f}}}) {
    const Tween tween = thereAndOn().LoopForever(kind);
    Run(1.5f);
    for (const float x : expected) {
      Run(1);
      EXPECT_NEAR(X(), x, 1e-3);
    }
    // An endless tween would otherwise go on moving the object during the next case.
    tween.Kill();
  }
}

TEST_F(TimeTest, OverlappingPunchesAndShakesLeaveNoTrace) {
  PunchRotation(thing, 30, 0.5f);
  ShakePosition(thing, 0.7f, {.FadeOut = false});
  Run(0.15f);
  EXPECT_NE(thing->Position(), Vec2());
  const Tween stopped = PunchScale(thing, 1, 1);
  PunchRotation(thing, 30, 0.5f);
  Run(0.05f);
  stopped.Kill();
  Run(1);
  // Mapping one off-centre point to itself checks position, rotation and scale together. The
  // comparison is exact, so neither the overlapping effects nor the one killed midway may leave a
  // remainder.
  EXPECT_EQ(thing->ToWorld() * Vec2(1, 1), Vec2(1, 1));
}

TEST_F(TimeTest, APathGoesThroughItsPoints) {
  // The start is the object's own position and is not listed. Both legs are equally long, so
  // linear easing reaches the middle point at half time.
  MoveAlong(thing, {{5, 10}, {10, 0}}, 1).Ease(Easing::Linear);
  Run(0.5f);
  EXPECT_NEAR(glm::distance(thing->Position(), {5, 10}), 0, 1e-2);
  Run(0.5f);
  EXPECT_EQ(thing->Position(), Vec2(10, 0));
}

// Destroying the target ends the nine-second move without its completion, yet the routine awaiting
// it resumes and notes 1. The sequence skips the callback that belonged to the destroyed object
// and still runs the runner's, and in the end no tween or routine is left over.
TEST_F(TimeTest, ATweenEndsWithItsTargetAndLetsItsWaiterGoOn) {
  runner->StartRoutine(NoteAfter(Move(thing, {1, 0}, 9).OnComplete(runner, Note(-1)), 1));
  Sequence().Append(PunchScale(thing, 1, 0.5f)).AppendCallback(thing, Note(-2)).AppendCallback(runner, Note(2));
  Run(0.1f);
  thing->Destroy();
  Run(1);
  EXPECT_THAT(notes, ElementsAre(1, 2));
  EXPECT_EQ(Tweens::Count() + Routines::Count(), 0u);
}

TEST_F(TimeTest, ARoutineStopsWhenItsObjectIsHiddenOrDestroyed) {
  const RoutineHandle hidden = runner->StartRoutine(NoteAfter(0.5f, -1));
  // Hiding ends the routine for good; showing the object again does not resume it.
  runner->SetActive(false);
  runner->SetActive(true);
  EXPECT_FALSE(hidden.IsRunning());
  runner->StartRoutine(NoteAfter(0.5f, 1));
  runner->StartRoutine(NoteAfter(2, -2));
  Run(1);
  runner->Owner().Destroy();
  Run(2);
  EXPECT_THAT(notes, ElementsAre(1));
}

}  // namespace
}  // namespace odds
