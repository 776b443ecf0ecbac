/*
 * Plays an upgrade as one sequence: the old numbers are set before the panel moves, then it slides
 * in, counts up to the new ones, rests and slides out. The caller gets a separate wait instead of
 * that sequence, which stays in _showing so that the next call can stop it.
 */
#include "items/PoolBallUpgradeModal.h"

#include <fmt/format.h>

#include "engine/time/Animate.h"
#include "presentation/Juice/FancyText.h"

namespace odds {
namespace {

constexpr float kSecondsBeforeCount = 0.65f;
constexpr float kSecondsAfterCount = 0.7f;

}  // namespace

Tween PoolBallUpgradeModal::Show(int nLetterWords, int oldLevel, int newLevel, int oldBase, int oldMult,
                                 int newBase, int newMult) {
  // An upgrade that is still showing gives way to this one.
  _showing.Kill();
  Base->SetText(std::to_string(oldBase));
  Mult->SetText(std::to_string(oldMult));
  Title->Text = fmt::format("{}-letter words", nLetterWords);
  Description->Text = std::to_string(oldLevel);

  // Runs long after Show has returned, so the new numbers are captured by value.
  const auto countUp = [this, newLevel, newBase, newMult] {
    Base->SetText(std::to_string(newBase), TextEffect::CountUp);
    Mult->SetText(std::to_string(newMult), TextEffect::CountUp);
    Description->Text = std::to_string(newLevel);
    PunchRotation(Description, 5, 0.15f, 20);
  };
  _showing = Sequence()
                 .Append(Move(this, ShowPosition, MoveDuration).Ease(MoveEase))
                 .AppendInterval(kSecondsBeforeCount)
                 .AppendCallback(this, countUp)
                 .AppendInterval(kSecondsAfterCount)
                 .Append(Move(this, HidePosition, MoveDuration).Ease(MoveEase));
  // With a MoveDuration of 1 this is 1 + 0.65 + 0.7 = 2.35 seconds, while the sequence itself
  // takes 3.35.
  return Wait(MoveDuration + kSecondsBeforeCount + kSecondsAfterCount);
}

}  // namespace odds
