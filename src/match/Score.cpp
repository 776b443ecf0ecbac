/*
 * Pops up one scoring step as a coloured badge with a signed number, or as an emblem for types
 * without a look of their own. Display writes the content, puts the parts in their hidden starting
 * state and plays a single sequence that grows, holds and shrinks them. It can then destroy the
 * object or leave it for another Display.
 */
#include "match/Score.h"

#include <algorithm>
#include <utility>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"
#include "presentation/HapticManager.h"

namespace odds {
namespace {

constexpr int kPopUpId = 1242352361;

struct Look {
  ScoreType Type;
  const char* Sign;
  Color Badge;
};

constexpr Look kLooks[] = {
    {ScoreType::Points, "+", Color::Bytes(20, 168, 246)},
    {ScoreType::PlusMult, "+", Color::Bytes(246, 128, 20)},
    {ScoreType::MinusMult, "-", Color::Bytes(246, 20, 49)},
    {ScoreType::TimesMult, "x", Color::Bytes(246, 20, 169)},
    {ScoreType::EmptyMult, "=", Color::Bytes(246, 128, 20)},
};

float RandomAngle(int from, int below) { return static_cast<float>(Random::Range(from, below)); }

}  // namespace

void Score::Display(float number, ScoreType type, bool destroy) {
  Write(number, type);
  HapticManager::Pulse(HapticType::LightImpact);

  // PopInAndOut ends with the owner at scale 0, so a pop-up that is shown again must be restored
  // first.
  Owner().SetLocalScale(1);
  bg->Owner().SetLocalRotation(RandomAngle(-45, 45));
  bg->Owner().SetLocalScale(0);
  // Comes after Write, which may replace the badge's whole tint and its alpha with it.
  bg->Tint.A = 0;
  scoreText->Owner().SetLocalScale(0);

  const Tween animation = PopInAndOut();
  if (destroy) animation.OnComplete(this, [this] { Owner().Destroy(); });
}

void Score::Update() {
  if (std::exchange(DebugShow, false)) Display(DebugNumber, DebugType, /*destroy=*/false);
}

void Score::Write(float number, ScoreType type) {
  const Look* look = std::ranges::find(kLooks, type, &Look::Type);
  // A type missing from kLooks shows the emblem and no number.
  Emblem->SetActive(look == std::end(kLooks));
  if (look == std::end(kLooks)) {
    scoreText->Text.clear();
    scoreText->Tint = kBlack;
    return;
  }
  // The sign comes from the table, so a negative MinusMult loses its own: -3 is written as "-3"
  // and not "--3".
  scoreText->Text = look->Sign + Shortest(type == ScoreType::MinusMult ? std::abs(number) : number);
  scoreText->Tint = kWhite;
  bg->Tint = look->Badge;
}

Tween Score::PopInAndOut() {
  const Tween animation = Sequence().Id(kPopUpId).Ease(Easing::OutBack);
  // Joined tweens start together with the last appended one. If scaleTransition were 0.4, the
  // badge would reach full size in 0.1 seconds while its fade, its turn and the number took 0.4;
  // the hold follows, then everything shrinks together.
  animation.Append(Scale(bg, 1.2f, scaleTransition / 4));
  animation.Join(Fade(bg, 1, scaleTransition));
  animation.Join(RotateLocal(bg, RandomAngle(-45, 45), scaleTransition));
  animation.Join(Scale(scoreText, 1.2f, scaleTransition));
  animation.AppendInterval(displayHoldDuration);
  animation.Append(Scale(bg, 0, scaleTransition));
  animation.Join(Fade(bg, 0, scaleTransition));
  animation.Join(RotateLocal(bg, RandomAngle(0, 360), scaleTransition));
  return animation.Join(Scale(Owner(), 0, scaleTransition).Ease(scaleEase));
}

}  // namespace odds
