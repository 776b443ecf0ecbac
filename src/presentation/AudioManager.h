// The one sound player that outlives the scenes. It loops the music, and plays effects at a slightly random
// pitch so that they never repeat exactly.
#pragma once

#include <span>

#include "engine/audio/AudioSource.h"
#include "words/Singleton.h"

namespace odds {

class AudioManager : public Component, public FirstInstance<AudioManager> {
 public:
  ClipRef BackgroundMusic = nullptr;
  Ref<AudioSource> MusicSource;
  Ref<AudioSource> EffectsSource;
  float LowPitchRange = 0.95f;
  float HighPitchRange = 1.05f;

  // Sounds over whatever else plays. No clips is silence.
  void RandomSoundEffect(std::span<const ClipRef> clips);
  // Cuts off the effect that was last played this way.
  void PlayEffect(ClipRef clip, bool randomizePitch);
  void PlayMusic(ClipRef clip);

 protected:
  void Awake() override;
  void Start() override;

 private:
  float RandomPitch() const;
};

}  // namespace odds
