// The page that shows, for each pool ball up to the 7, the level, points and mult of its word length.
#pragma once

#include <vector>

#include "words/Singleton.h"

namespace odds {

class Button;
class Label;
class ScreenOverlay;

class PoolBallReferenceRow : public Component {
 public:
  Ref<Label> LevelText;
  Ref<Label> BaseText;
  Ref<Label> MultText;

  void Set(int level, int baseValue, int mult);
};

class PoolBallReference : public Singleton<PoolBallReference> {
 public:
  static constexpr int kLongestWord = 7;

  std::vector<Ref<PoolBallReferenceRow>> Rows;  // the shortest words first
  Ref<ScreenOverlay> ReferenceScreen;
  Ref<Button> BackButton;

  void Show();
  void Hide();
  void SetAll();
  void SetLevel(int ballNumber, int level, int baseValue, int mult);

 protected:
  void Start() override;
};

}  // namespace odds
