// Behind the settings page's button: forgets the tutorial, so that the next Play teaches the game again.
#pragma once

#include "run/tutorial/TutorialManager.h"

namespace odds {

class TutorialResetter : public Component {
 public:
  void ResetTutorial() { TutorialManager::WipeTutorialProgress(); }
};

}  // namespace odds
