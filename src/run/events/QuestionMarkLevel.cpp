/*
 * Stages a visit for the events built on it. Awake saves what the scene holds and lets the
 * subclass connect its buttons; Setup then brings in card and canvas and turns the buttons on, and
 * Teardown turns them off and sends both out. Subclasses call these first and add their own prop
 * with SlideIn and SlideOut. Finish reports the end of the visit through LevelCompleted.
 */
#include "run/events/QuestionMarkLevel.h"

#include <utility>

#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "presentation/Notecard.h"
#include "run/LevelManager.h"

namespace odds {
namespace {

constexpr float kCardSeconds = 0.65f;

}  // namespace

void QuestionMarkLevel::Awake() {
  // Read before any Setup writes to the card; the default GetTitle and GetBody return these texts.
  _title = Notecard->Title->String();
  _body = Notecard->Body->String();
  _canvasShownAt = CanvasParent->LocalPosition();
  Connect();
  WatchSwitch(DebugSetup, [this] { Setup(); });
}

void QuestionMarkLevel::Reset() {
  _cardMove.Kill();
  Notecard->SetPosition(CardStartPos);
  Notecard->Owner().SetRotation(CardStartRot);
  SetActive(true);
}

void QuestionMarkLevel::Setup() {
  Level::Setup();
  Reset();
  MoveCard(CardEndPos, CardEndRot);
  Notecard->Set(GetTitle(), GetBody());

  SetButtonsInteractable(true);
  KillTweensOf(CanvasParent);
  CanvasParent->SetLocalPosition(CanvasEndPos->LocalPosition());
  MoveLocal(CanvasParent, _canvasShownAt, ShowDuration).Ease(ShowEase);
}

Tween QuestionMarkLevel::Teardown() {
  Commit();
  SlideOut(CanvasParent, *CanvasEndPos);
  // Callers get the card's tween, which takes 0.65 seconds and so outlasts the canvas's default
  // 0.25. Overrides may return their prop's slide instead.
  return MoveCard(CardExitPos, CardExitRot);
}

Tween QuestionMarkLevel::MoveCard(Vec2 position, float rotation) {
  // A card still on its way in would otherwise be pulled by two sequences at once.
  _cardMove.Kill();
  return _cardMove = Sequence()
                         .Append(MoveLocal(Notecard, position, kCardSeconds))
                         .Join(RotateLocal(Notecard, rotation, kCardSeconds));
}

Tween QuestionMarkLevel::SlideIn(ObjectArg prop, const Object& hidden, const Object& shown) const {
  prop.Get()->SetLocalPosition(hidden.LocalPosition());
  // SlideOut simply moves a prop to the marker it is given, so it serves for the entrance too:
  // from a hidden height of -10 to a shown one of 2, say.
  return SlideOut(prop, shown);
}

Tween QuestionMarkLevel::SlideOut(ObjectArg prop, const Object& hidden) const {
  KillTweensOf(prop.Get());
  return MoveLocal(prop, hidden.LocalPosition(), ShowDuration).Ease(ShowEase);
}

void QuestionMarkLevel::EnableAfter(const Tween& slide, Button& button, std::function<void()> onArrival) {
  button.Interactable = false;
  // If the slide is stopped early this step does not run, and the button stays off until something
  // turns it on again.
  slide.OnComplete(&button, [&button, onArrival = std::move(onArrival)] {
    button.Interactable = true;
    if (onArrival) onArrival();
  });
}

void QuestionMarkLevel::Commit() { SetButtonsInteractable(false); }

void QuestionMarkLevel::Finish() {
  // Some buttons call Finish directly, so the others are turned off here before listeners hear of
  // it.
  Commit();
  LevelCompleted.Raise();
}

void QuestionMarkLevel::SetButtonsInteractable(bool interactable) {
  for (Button* button : CanvasParent->GetAllBelow<Button>()) button->Interactable = interactable;
}

bool QuestionMarkLevel::IsNextToStart(int boardIndex, int slotIdx) {
  // With a size of 20, slots 1 and 20 are the neighbours. A board index outside the list makes
  // at() throw.
  return slotIdx == 1 || slotIdx == LevelManager::Instance().BoardSizes.at(boardIndex);
}

}  // namespace odds
