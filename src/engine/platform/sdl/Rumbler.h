// Plays the haptic presets on the first device that can rumble, if there is one.
#pragma once

#include <SDL.h>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/Owned.h"

namespace odds {

class Rumbler {
 public:
  Rumbler();
  void Play(HapticPreset preset);

 private:
  Owned<SDL_Haptic, SDL_HapticClose> _device;
};

}  // namespace odds
