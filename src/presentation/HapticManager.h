// Plays short vibrations, unless the player has switched them off. It outlives the scenes.
#pragma once

#include "engine/platform/Platform.h"
#include "words/Singleton.h"

namespace odds {

class HapticManager : public Component, public FirstInstance<HapticManager> {
 public:
  using HapticType = HapticPreset;

  static constexpr const char* PreferenceKey = "HapticsEnabled";
  static constexpr bool DefaultValue = true;

  bool IsEnabled = false;

  // The stored choice.
  static bool IsHapticsEnabled();
  // Plays through the manager, if there is one.
  static void Pulse(HapticType type);
  void PlayHaptic(HapticType type) const;

 protected:
  void Awake() override;
  void Start() override { IsEnabled = IsHapticsEnabled(); }
};

using HapticType = HapticManager::HapticType;

}  // namespace odds
