// A setting that drives one group of the mixer and remembers where it was left.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace odds {

class Slider;

class VolumeSlider : public Component {
 public:
  static constexpr float kDefaultVolume = 0.4f;

  Ref<class Slider> Slider;
  std::string PreferenceKey;  // also the name of the mixer group
  float DefaultValue = kDefaultVolume;

  // For the launch: a slider only starts when its page is first shown.
  static void ApplySavedVolume(const std::string& preferenceKey);

  void ChangeVolume(float value);
  void OnValueChanged(float value) { ChangeVolume(value); }

 protected:
  void Start() override;
};

}  // namespace odds
