// What this launch has seen of the tutorial's file. Once the file was there, damaged or not, the tutorial has
// begun: a file that could be neither read nor written again must not make Play take the player for a newcomer
// and replace their run with the tutorial.
#pragma once

#include "words/Singleton.h"

namespace odds {

class TutorialStarted : public Singleton<TutorialStarted> {
 public:
  bool Seen = false;
  // The player forgot the tutorial on the settings page: until its file is written again, the next Play
  // teaches the game again, whatever else the data folder holds.
  bool Forgotten = false;
  bool ToldWhyUnreadable = false;  // the log says it once a launch

 protected:
  void HandleAwake() override { Owner().KeepAcrossScenes(); }
};

}  // namespace odds
