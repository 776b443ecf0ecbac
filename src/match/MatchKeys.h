// Plays the match from the keyboard.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class MatchManager;

class MatchKeys : public Component {
 public:
  Ref<MatchManager> Match;

 protected:
  void Update() override;

 private:
  void Play();
  void Type(char letter);
};

}  // namespace odds
