// The title screen hands a new run to the game by deleting the old run's file. A file that must stay for the
// wins it carries is instead replaced by the new run's, and this says so to the game.
#pragma once

#include "words/Singleton.h"

namespace odds {

class RunHandOver : public Singleton<RunHandOver> {
 public:
  bool NewRun = false;  // taken by the game when it starts

 protected:
  void HandleAwake() override { Owner().KeepAcrossScenes(); }
};

}  // namespace odds
