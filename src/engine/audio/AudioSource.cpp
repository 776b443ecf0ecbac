/*
 * Passes a source's sounds to the platform's device under the source's instance id, so that a
 * later stop, pitch or loop change reaches what it started.
 */
#include "engine/audio/AudioSource.h"

#include "engine/platform/Platform.h"
#include "engine/platform/SoundDevice.h"

namespace odds {
namespace {

SoundDevice& Device() { return Platform::Current().Sound(); }

}  // namespace

void AudioSource::Play() {
  // Stopping comes before the null check, so Play without a Clip silences the source.
  Device().Stop(InstanceId());
  if (!Clip) return;
  Device().Play(
      {.Clip = Clip, .Channel = InstanceId(), .Group = MixerGroup, .Pitch = _pitch, .Looping = _looping});
}

void AudioSource::PlayOneShot(ClipRef clip) {
  if (!clip) return;
  Device().Play({.Clip = clip, .Channel = InstanceId(), .Group = MixerGroup, .Pitch = _pitch, .OneShot = true});
}

void AudioSource::SetPitch(float pitch) {
  // Kept for later plays, since each one sends the pitch afresh.
  _pitch = pitch;
  Device().SetPitch(InstanceId(), pitch);
}

void AudioSource::SetLooping(bool looping) {
  _looping = looping;
  Device().SetLooping(InstanceId(), looping);
}

void AudioSource::OnDestroy() { Device().Stop(InstanceId()); }

void AudioMixer::SetVolume(std::string_view group, float decibels) { Device().SetVolume(group, decibels); }

}  // namespace odds
