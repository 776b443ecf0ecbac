/*
 * Opens the first haptic device that can rumble, once, and turns each preset into one pulse on it.
 */
#include "engine/platform/sdl/Rumbler.h"

namespace odds {
namespace {

// Strength runs from 0 to 1, as SDL takes it.
struct Pulse {
  float Strength;
  Uint32 Milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {0.3f, 15};
    case HapticPreset::Success: return {0.6f, 120};
    case HapticPreset::Warning: return {0.8f, 180};
    case HapticPreset::Failure: return {1.0f, 300};
    case HapticPreset::LightImpact: return {0.35f, 30};
    case HapticPreset::MediumImpact: return {0.65f, 50};
    case HapticPreset::HeavyImpact: return {1.0f, 90};
    case HapticPreset::RigidImpact: return {1.0f, 25};
    case HapticPreset::SoftImpact: return {0.3f, 90};
  }
  return {};
}

}  // namespace

Rumbler::Rumbler() {
  // Without haptics the device stays null, and Play does nothing.
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !_device; ++i) {
    _device.reset(SDL_HapticOpen(i));
    // A device that opens but cannot rumble is closed again, which lets the loop go on to the
    // next.
    if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
  }
}

void Rumbler::Play(HapticPreset preset) {
  const Pulse pulse = PulseOf(preset);
  if (_device) SDL_HapticRumblePlay(_device.get(), pulse.Strength, pulse.Milliseconds);
}

}  // namespace odds
