// The state behind a Tween: one motion, or a sequence of other animations, and how far it has played.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Tween.h"

namespace odds {

// A function that is skipped once its owner is gone.
struct OwnedCall {
  Handle Owner;
  std::function<void()> Call;

  void operator()() const;
};

class Animation {
 public:
  struct Part {
    float At;
    std::shared_ptr<Animation> What;
  };

  Motion Action;
  std::vector<Part> Parts;  // by starting time
  OwnedCall Finale;
  OwnedCall Completion;
  Handle Target;
  Easing Curve = Easing::Linear;
  std::optional<Loop> Looping;
  int Id = 0;
  float Length = 0;  // of one loop
  float LastAppendedAt = 0;
  double StartedAt = 0;
  double EndedAt = 0;
  bool IsPart = false;

  bool IsOver() const { return _over; }
  // Plays on to `elapsed` seconds after `origin`, which is when it started.
  void PlayTo(double origin, double elapsed);
  void Complete();
  void Stop();

 private:
  float ProgressAt(float time) const { return Eased(Curve, Length > 0 ? time / Length : 1); }
  void ShowLoop(double loopOrigin, float time);
  void PlayParts(double loopOrigin, float time);
  void ShowAgain(float time);
  void Rewind();
  void Finish(double at);

  int _loop = 0;
  float _reached = 0;
  bool _begun = false;
  bool _over = false;
  bool _completing = false;
};

}  // namespace odds
