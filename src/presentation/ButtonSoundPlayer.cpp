/*
 * Ties the click of the button on the same object to the shared sound player and the vibrations,
 * from Awake until destruction.
 */
#include "presentation/ButtonSoundPlayer.h"

#include "engine/ui/Button.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"

namespace odds {

void ButtonSoundPlayer::Awake() {
  _button = Owner().Get<Button>();
  _button->OnClick.Add(this, &ButtonSoundPlayer::PlayButtonSound);
}

void ButtonSoundPlayer::OnDestroy() {
  if (_button) _button->OnClick.Remove(this);
}

void ButtonSoundPlayer::PlayButtonSound() {
  AudioManager* audio = AudioManager::TryGetInstance();
  // Without a sound player or clips, the pulse is skipped too.
  if (!audio || ButtonSounds.empty()) return;
  audio->RandomSoundEffect(ButtonSounds);
  HapticManager::Pulse(HapticType::Selection);
}

}  // namespace odds
