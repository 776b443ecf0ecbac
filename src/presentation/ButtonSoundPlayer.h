// Gives the button on its object a click and a pulse.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace odds {

class Button;

class ButtonSoundPlayer : public Component {
 public:
  std::vector<ClipRef> ButtonSounds;

  void PlayButtonSound();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<Button> _button;
};

}  // namespace odds
