// One lesson of the tutorial: the steps below its object, and the moment at which it starts. The object's name
// is the lesson's key in the progress file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace odds {

class TutorialStep;

class TutorialTrack : public Component {
 public:
  enum class Type {
    AnyTime = 0,
    FirstWord = 1,
    FirstBlankWord = 2,
    OnNewHand = 3,
    OnSawBoard = 4,
    OnSawBoard2 = 5,
    OnSawShop = 6,
    OnHasSticker = 7,
    OnSawPoolBallPack = 8,
    OnBeforeNewHand = 9,
    OnSawRerollStep = 10,
  };

  bool Completed = false;
  Type type = Type::AnyTime;
  std::vector<Ref<TutorialStep>> Steps;
  std::string ForceWord;  // dealt first while this is the current track

 protected:
  void Awake() override;
};

}  // namespace odds
