/*
 * Shows the stored haptics choice, then applies each change to the running manager and saves it.
 */
#include "presentation/HapticsToggle.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Toggle.h"
#include "presentation/HapticManager.h"

namespace odds {

void HapticsToggle::Start() {
  // Set before subscribing, so that showing the stored value is not handled as a change.
  toggle->SetIsOn(HapticManager::IsHapticsEnabled());
  toggle->OnValueChanged.Add(this, &HapticsToggle::OnValueChanged);
}

void HapticsToggle::OnValueChanged(bool newValue) {
  if (HapticManager* haptics = HapticManager::TryGetInstance()) haptics->IsEnabled = newValue;
  Preferences::Current().SetInt(HapticManager::PreferenceKey, newValue ? 1 : 0);
  Preferences::Current().Save();
}

}  // namespace odds
