// Decides which of the world's frames the window presents. The world steps every frame; only painting waits.
//
// A frame is shown at once when the player did something, when a tween that comes to an end is playing, when
// the scene is new, or when anything on the screen has moved or changed its colour by a step that can be seen
// since the picture on show. What is left are the endless small motions that keep a screen alive: a bob, a
// float, a pulse. Those are shown at most kCalmRate times a second, and only once they have come to differ from
// the picture on show by a change that a player could notice at all, so that each picture differs from the one
// before by less than a step. That looks the same, and costs a fraction of the painting.
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"

namespace odds {

class PresentPacer {
 public:
  static constexpr int kCalmRate = 20;
  // A step that can be seen, and the least change that can be noticed at all: in screen pixels that a corner
  // moves, and in a colour's channels, opacity included.
  static constexpr float kStep = 1;
  static constexpr float kColourStep = 1.f / 16;
  static constexpr float kLeastStep = 0.5f;
  static constexpr float kLeastColourStep = 1.f / 255;
  // A change too small to notice is shown after this long all the same, so that the picture always catches up.
  static constexpr double kLongestWait = 0.5;

  // How far the same pictures in the same order have moved or changed colour, at most.
  struct Difference {
    float Move = 0;
    float Colour = 0;
    bool IsOther = false;  // pictures came, went or were replaced
  };
  static Difference Compare(const DrawList& shown, const DrawList& next);

  // Whether the frame just stepped and drawn is to be painted and presented. `now` is the world's time.
  bool IsDue(const DrawList& list, const InputFrame& input, bool isNewScene, double now);
  // Once it has been presented.
  void Presented(const DrawList& list, double now);

 private:
  bool IsStirring(const InputFrame& input);

  DrawList _shown;
  double _shownAt = 0;
  bool _hasShown = false;
  Vec2 _pointer{-1, -1};
  bool _pointerPresent = false;
};

}  // namespace odds
