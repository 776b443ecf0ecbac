// A newcomer who does just what the tutorial shows: presses Next, presses what is circled, drags along the
// hint, and closes the page that a step has opened. What happens between tracks is up to its owner.
#pragma once

#include <functional>

#include "drive/Driver.h"

namespace odds {

class TutorialStep;

class TutorialPlayer {
 public:
  explicit TutorialPlayer(Driver& driver) : _driver(driver) {}

  // Called with each step once it is on the screen and has been read, before it is carried out.
  std::function<void(const TutorialStep&)> OnStep;

  static bool IsBeingTaught();
  // Waits for the running track's step to show, and for its text to be written.
  const TutorialStep& ReadStep();
  // Throws a DriveError if doing as it says does not end the step.
  void FollowStep();
  // Follows steps for as long as a track is running.
  void FollowTracks();

 private:
  void Act(const TutorialStep& step);
  void PressCircled(const TutorialStep& step, Object& circled);
  bool PressCaption(std::string_view caption, const Object* within = nullptr);

  Driver& _driver;
};

}  // namespace odds
