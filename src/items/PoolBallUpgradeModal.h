// The panel that slides in when a word length gains levels, counts its points and mult up, and slides out.
#pragma once

#include "engine/time/Tween.h"
#include "words/Singleton.h"

namespace odds {

class FancyText;
class Label;

class PoolBallUpgradeModal : public Singleton<PoolBallUpgradeModal> {
 public:
  Vec2 ShowPosition{};
  Vec2 HidePosition{};
  float MoveDuration = 1;
  Easing MoveEase = Easing::OutBack;
  Ref<Label> Title;
  Ref<Label> Description;
  Ref<FancyText> Base;
  Ref<FancyText> Mult;
  bool DebugShow = false;

  // The animation ends as the panel starts to slide out.
  Tween Show(int nLetterWords, int oldLevel, int newLevel, int oldBase, int oldMult, int newBase, int newMult);

 private:
  Tween _showing;
};

}  // namespace odds
