// A random event: the stage behind a picture on the board. Each has a notecard that slides in to explain it.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "match/Level.h"

namespace odds {

class Notecard;

class QuestionMarkLevel : public Level {
 public:
  Vec2 CardStartPos{-27.04f, -4.98f};
  Vec2 CardEndPos{-11.04f, 0.66f};
  Vec2 CardExitPos{0, 19.04f};
  float CardStartRot = 29.37f;
  float CardEndRot = 3.33f;
  float CardExitRot = 29.37f;
  // For the cell that holds the event.
  std::string TooltipTitle;
  std::string TooltipBody;
  SpriteRef IconSprite = nullptr;
  Ref<class Notecard> Notecard;
  bool DebugSetup = false;

  void Setup() override;
  Tween Teardown() override;
  virtual bool CanBeOffered(int /*boardIndex*/, int /*slotIdx*/) const { return true; }
  virtual std::string GetTitle() const;
  virtual std::string GetBody() const;
  virtual void Reset();
  virtual bool IsContract() const { return false; }

 protected:
  void Update() override;

 private:
  Tween SlideCard(Vec2 position, float rotation);
};

}  // namespace odds
