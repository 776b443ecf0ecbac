// The seam between the game and the machine. There are two: a real window, and a headless one for tests and
// tools.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace odds {

class FontMetrics;
class SoundDevice;

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

class Platform {
 public:
  virtual ~Platform() = default;
  static Platform& Current();

  virtual Vec2 ScreenSize() const = 0;  // in pixels
  virtual FontMetrics& Fonts() = 0;
  virtual SoundDevice& Sound() = 0;
  virtual void PlayHaptic(HapticPreset preset) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace odds
