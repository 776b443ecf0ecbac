#include "run/events/QuestionMarkLevel.h"

#include <utility>

#include "engine/time/Animate.h"
#include "presentation/Notecard.h"

namespace odds {
namespace {

constexpr float kCardSeconds = 0.65f;

}  // namespace

void QuestionMarkLevel::Setup() {
  Level::Setup();
  Reset();
  SlideCard(CardEndPos, CardEndRot);
  Notecard->Set(GetTitle(), GetBody());
}

Tween QuestionMarkLevel::Teardown() { return SlideCard(CardExitPos, CardExitRot); }

std::string QuestionMarkLevel::GetTitle() const { return Notecard->Title->String(); }

std::string QuestionMarkLevel::GetBody() const { return Notecard->Body->String(); }

void QuestionMarkLevel::Reset() {
  Notecard->SetPosition(CardStartPos);
  Notecard->Owner().SetRotation(CardStartRot);
  SetActive(true);
}

void QuestionMarkLevel::Update() {
  if (std::exchange(DebugSetup, false)) Setup();
}

Tween QuestionMarkLevel::SlideCard(Vec2 position, float rotation) {
  return Sequence()
      .Append(MoveLocal(Notecard, position, kCardSeconds))
      .Join(RotateLocal(Notecard, rotation, kCardSeconds));
}

}  // namespace odds
