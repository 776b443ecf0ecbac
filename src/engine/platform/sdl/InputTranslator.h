// Turns SDL's events into the game's.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"

namespace odds {

class InputTranslator {
 public:
  // A game built for touch screens takes the mouse as a finger, so that it can be played without one.
  InputTranslator(InputQueue& queue, bool mouseIsFinger);

  // The mouse moves in the window's points, of which a dense screen has fewer than pixels.
  void Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

 private:
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnMouseAt(Vec2 point);
  void OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
  void OnKey(const SDL_KeyboardEvent& event);
  void OnText(const std::string& text);

  InputQueue& _queue;
  bool _mouseIsFinger;
  Vec2 _points{1, 1};
  Vec2 _pixels{1, 1};
  std::map<SDL_FingerID, Vec2> _restingFingers;  // where they landed
  bool _keyIsSpent = false;                      // the text that follows the last key is not to be sent
};

}  // namespace odds
