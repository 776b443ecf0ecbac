// Plays clips through a group of the mixer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace odds {

// Resources owns these for the life of the process. The samples are the platform's business.
struct AudioClip {
  std::string Name;
  std::filesystem::path File;
};
using ClipRef = const AudioClip*;

class AudioSource : public Component {
 public:
  ClipRef Clip = nullptr;
  std::string MixerGroup;

  // Starts Clip, cutting off the clip that the last Play started.
  void Play();
  // Sounds over whatever else plays, and rings out even if the source is destroyed. A null clip is silence.
  void PlayOneShot(ClipRef clip);
  // Both also reach what is sounding already.
  void SetPitch(float pitch);
  void SetLooping(bool looping);

 protected:
  void OnDestroy() override;

 private:
  float _pitch = 1;
  bool _looping = false;
};

namespace AudioMixer {

// Minus infinity is silence. A group is at 0 dB until it is set.
void SetVolume(std::string_view group, float decibels);

}  // namespace AudioMixer
}  // namespace odds
