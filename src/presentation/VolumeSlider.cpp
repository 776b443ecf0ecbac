/*
 * Turns a linear slider position into decibels for a mixer group, and stores the linear value, not
 * the decibels, under the same key.
 */
#include "presentation/VolumeSlider.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"

namespace odds {

namespace {

// A volume of 0 comes to minus infinity, which is silence.
void SetMixerVolume(const std::string& group, float volume) {
  // Full volume gives 0 dB and 0.4 about -8 dB; the clamp keeps larger values from amplifying.
  AudioMixer::SetVolume(group, 20 * std::log10(Clamp01(volume)));
}

}  // namespace

void VolumeSlider::ApplySavedVolume(const std::string& preferenceKey) {
  SetMixerVolume(preferenceKey, Preferences::Current().GetFloat(preferenceKey, kDefaultVolume));
}

void VolumeSlider::Start() {
  Slider->SetValue(Preferences::Current().GetFloat(PreferenceKey, DefaultValue));
  ChangeVolume(Slider->Value());
  // Added after the first SetValue, so the restored value reaches ChangeVolume through the direct
  // call above.
  Slider->OnValueChanged.Add(this, &VolumeSlider::OnValueChanged);
}

void VolumeSlider::ChangeVolume(float value) {
  SetMixerVolume(PreferenceKey, value);
  Preferences::Current().SetFloat(PreferenceKey, value);
  Preferences::Current().Save();
}

}  // namespace odds
