// The setting that switches vibrations on and off.
#pragma once

#include "words/Singleton.h"

namespace odds {

class Toggle;

class HapticsToggle : public Singleton<HapticsToggle> {
 public:
  Ref<Toggle> toggle;

  void OnValueChanged(bool newValue);

 protected:
  void Start() override;
};

}  // namespace odds
