/*
 * Keeps the registered manager across scenes and passes a vibration to the platform only if it is
 * enabled and of a known type.
 */
#include "presentation/HapticManager.h"

#include "engine/platform/Preferences.h"

namespace odds {

void HapticManager::Awake() {
  if (Register()) Owner().KeepAcrossScenes();
}

bool HapticManager::IsHapticsEnabled() {
  return Preferences::Current().GetInt(PreferenceKey, DefaultValue ? 1 : 0) == 1;
}

void HapticManager::Pulse(HapticType type) {
  if (const HapticManager* haptics = TryGetInstance()) haptics->PlayHaptic(type);
}

void HapticManager::PlayHaptic(HapticType type) const {
  // Relies on the order of the presets: those outside this range are dropped.
  const bool isKnown = type >= HapticType::Selection && type <= HapticType::SoftImpact;
  if (IsEnabled && isKnown) Platform::Current().PlayHaptic(type);
}

}  // namespace odds
