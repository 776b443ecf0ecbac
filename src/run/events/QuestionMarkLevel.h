// A random event: the stage behind a question-mark cell. The base brings the notecard, the buttons and the
// event's prop in and out, and sees to it that a visit takes one answer.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "match/Level.h"

namespace odds {

class Button;
class Notecard;

class QuestionMarkLevel : public Level {
 public:
  Vec2 CardStartPos{-27.04f, -4.98f};
  Vec2 CardEndPos{-11.04f, 0.66f};
  Vec2 CardExitPos{0, 19.04f};
  float CardStartRot = 29.37f;
  float CardEndRot = 3.33f;
  float CardExitRot = 29.37f;
  Ref<class Notecard> Notecard;

  // For the cell that holds the event.
  std::string TooltipTitle;
  std::string TooltipBody;
  SpriteRef IconSprite = nullptr;

  Ref<Object> CanvasParent;  // holds the buttons
  Ref<Object> CanvasEndPos;  // where it waits off stage
  float ShowDuration = 0.25f;
  Easing ShowEase = Easing::InOutCubic;

  bool DebugSetup = false;

  void Setup() override;
  Tween Teardown() override;
  virtual bool CanBeOffered(int /*boardIndex*/, int /*slotIdx*/) const { return true; }
  virtual std::string GetTitle() const { return _title; }
  virtual std::string GetBody() { return _body; }
  virtual void Reset();

 protected:
  void Awake() override;
  // Runs once, as the event wakes: the place to listen to its buttons.
  virtual void Connect() {}

  // The markers are siblings of the prop. Either slide stops the one before, and its completion step.
  Tween SlideIn(ObjectArg prop, const Object& hidden, const Object& shown) const;
  Tween SlideOut(ObjectArg prop, const Object& hidden) const;
  // Keeps the button off until the prop has slid in.
  void EnableAfter(const Tween& slide, Button& button, std::function<void()> onArrival = {});

  // The player has chosen: no button works again until the next visit.
  void Commit();
  void Finish();

  static bool IsNextToStart(int boardIndex, int slotIdx);

 private:
  void SetButtonsInteractable(bool interactable);
  Tween MoveCard(Vec2 position, float rotation);

  // As the scene gave them; the card itself may be half written.
  std::string _title;
  std::string _body;
  Vec2 _canvasShownAt{};
  Tween _cardMove;
};

}  // namespace odds
