// Decides which of the world's frames the window presents, and what it shows. The world steps every frame; only
// painting waits.
//
// A frame is shown at once when the player did something, when a tween that comes to an end is playing, when
// the scene is new, or when anything on the screen has moved or changed its colour by a step that can be seen
// since the picture on show. What is left are the endless small motions that keep a screen alive: a bob, a
// float, a pulse. Those are shown at most kCalmRate times a second, and each picture in them is brought up to
// date only once it has changed by as much as a player could notice at all. That looks the same, and costs a
// fraction of the painting.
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
  // The whole frame is shown at least this often all the same, so that every picture catches up.
  static constexpr double kLongestWait = 0.5;

  // How far a picture has moved or changed its colour, at most.
  struct Difference {
    float Move = 0;
    float Colour = 0;
    bool IsOther = false;  // another picture, or pictures that came or went
  };
  static Difference Compare(const DrawList& shown, const DrawList& next);

  // What to paint and present of the frame just stepped and drawn, or null to present nothing. It is the list,
  // or one like it in which what has changed too little to notice is left as it is shown. `now` is the world's
  // time.
  const DrawList* Due(const DrawList& list, const InputFrame& input, bool isNewScene, double now);
  // Once it has been presented.
  void Presented(const DrawList& picture, double now);

 private:
  bool IsStirring(const InputFrame& input);

  DrawList _shown;
  DrawList _calm;
  double _shownAt = 0;
  double _wholeShownAt = 0;
  bool _hasShown = false;
  Vec2 _pointer{-1, -1};
  bool _pointerPresent = false;
};

}  // namespace odds
