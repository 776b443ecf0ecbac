// Where sounds go. Each belongs to a channel, one for every audio source, and to a group of the mixer.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

namespace odds {

struct SoundRequest {
  ClipRef Clip = nullptr;
  int Channel = 0;
  std::string_view Group;
  float Pitch = 1;
  bool Looping = false;
  bool OneShot = false;  // never loops, and is never stopped
};

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual void Play(const SoundRequest& request) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetPitch(int channel, float pitch) = 0;
  virtual void SetLooping(int channel, bool looping) = 0;
  virtual void SetVolume(std::string_view group, float decibels) = 0;
  // Once a frame, after the world's step: tops up the sounds that are streamed rather than held whole.
  virtual void FeedStreams() {}
};

}  // namespace odds
