/*
 * Plays music through one source and effects through another, so that the pitch changes made for
 * effects leave the music alone.
 */
#include "presentation/AudioManager.h"

#include "engine/Random.h"
#include "words/ExtensionMethods.h"

namespace odds {

void AudioManager::Awake() {
  // Only an instance that Register accepts is kept when the scene changes.
  if (Register()) Owner().KeepAcrossScenes();
}

void AudioManager::Start() {
  if (!BackgroundMusic) return;
  MusicSource->SetLooping(true);
  PlayMusic(BackgroundMusic);
}

void AudioManager::RandomSoundEffect(std::span<const ClipRef> clips) {
  // An empty set plays nothing, and PickRandom is never asked to choose from it.
  if (clips.empty()) return;
  const ClipRef clip = PickRandom(clips);
  EffectsSource->SetPitch(RandomPitch());
  EffectsSource->PlayOneShot(clip);
}

void AudioManager::PlayEffect(ClipRef clip, bool randomizePitch) {
  EffectsSource->Clip = clip;
  // The pitch stays on the source after a sound, so it is put back to 1 when no variation is
  // wanted.
  EffectsSource->SetPitch(randomizePitch ? RandomPitch() : 1);
  EffectsSource->Play();
}

void AudioManager::PlayMusic(ClipRef clip) {
  MusicSource->Clip = clip;
  MusicSource->Play();
}

float AudioManager::RandomPitch() const { return Random::Range(LowPitchRange, HighPitchRange); }

}  // namespace odds
