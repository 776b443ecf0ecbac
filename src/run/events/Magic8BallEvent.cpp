/*
 * Drives a visit from the button to the upgrade. Pressing the button commits and shakes the ball,
 * and the ball's completion event starts CompleteEvent. That routine settles on a word length,
 * awaits Upgrade, puts the ball away and only then finishes.
 */
#include "run/events/Magic8BallEvent.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "items/PoolBallUpgradeModal.h"
#include "match/GameManager.h"
#include "run/events/Magic8Ball.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

constexpr int kLevelsGained = 3;

}  // namespace

void Magic8BallEvent::Connect() {
  Magic8BallObject->OnShakeCompleted.Add(this, [this] { StartRoutine(CompleteEvent()); });
  ShakeButton->OnClick.Add(this, [this] {
    Commit();
    Magic8BallObject->Shake();
  });
}

void Magic8BallEvent::Setup() {
  QuestionMarkLevel::Setup();
  Magic8BallObject->SetInteractable(false);
  // Must follow the base Setup, which turns the canvas's buttons on. Here the shake button goes
  // off again until the ball has arrived.
  EnableAfter(SlideIn(Magic8BallObject, *BallEndPosition, *BallStartPosition), *ShakeButton);
}

Tween Magic8BallEvent::Teardown() {
  QuestionMarkLevel::Teardown();
  return PutBallAway();
}

// Shared by CompleteEvent and Teardown. A second call does no harm, as it sends the ball to the
// same hidden place.
Tween Magic8BallEvent::PutBallAway() {
  Magic8BallObject->HideTriangle();
  Magic8BallObject->SetInteractable(false);
  return SlideOut(Magic8BallObject, *BallEndPosition);
}

Routine Magic8BallEvent::CompleteEvent() {
  co_await Seconds(0.5f);
  const std::optional<int> favourite = GameManager::Instance().MostPlayedLength();
  // Without a most played length, a random one is upgraded instead.
  const int length = favourite ? *favourite : Random::Range(1, WordLengthSettings::kLongestWord + 1);
  // Upgrade looks the length up with no check of its own. When there is no entry, the error is
  // logged and the visit still runs to its end.
  if (GameManager::Instance().WordLengthLevels.contains(length)) {
    co_await Upgrade(length);
  } else {
    Log::Error("No {}-letter words found", length);
  }
  co_await Seconds(1);
  co_await PutBallAway();
  Finish();
}

Routine Magic8BallEvent::Upgrade(int length) {
  GameManager& game = GameManager::Instance();
  // A copy, not a reference: the modal needs the old level, points and multiplier after the entry
  // itself has been raised.
  const WordLengthLevel before = game.WordLengthLevels[length];
  for (int i = 0; i < kLevelsGained; ++i) game.WordLengthLevels[length].LevelUp();
  // The visit counts as three balls used, and the sum stops at the type's limit instead of
  // overflowing.
  game.BallUseCount = SaturatingAdd(game.BallUseCount, kLevelsGained);
  const WordLengthLevel after = game.WordLengthLevels[length];
  Log::Info("{}-letter words upgraded from level {} to {}", length, before.level, after.level);

  Magic8BallObject->ShowTriangle(fmt::format(fmt::runtime(PickRandom(Magic8BallObject->Responses)), length));
  co_await Seconds(1.5f);
  co_await PoolBallUpgradeModal::Instance().Show(length, before.level, after.level, before.Points(),
                                                 before.Multiplier(), after.Points(), after.Multiplier());
}

}  // namespace odds
