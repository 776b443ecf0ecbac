// A match ends only when a word is played, so a hand that spells none would hold the player there for ever.
// Such a hand is announced and dealt again, at no cost.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace odds {

class MatchManager;

class DeadHandWatch : public Component {
 public:
  Ref<MatchManager> Match;
  Ref<Object> Notice;
  float LookInterval = 0.75f;
  float NoticeSeconds = 2.5f;

  // Whether tiles with these letters and the match's blanks make any word that may be played.
  static bool CanSpell(const MatchManager& match, std::string letters);

 protected:
  void Start() override { StartRoutine(Watch()); }

 private:
  Routine Watch();
  bool WouldNewHandHelp() const;
};

}  // namespace odds
