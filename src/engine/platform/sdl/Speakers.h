// Sound through OpenAL. Without a device it takes every request and stays silent.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SoundDevice.h"
#include "engine/platform/sdl/Owned.h"
#include "engine/platform/sdl/SoundStream.h"

namespace odds {

class Speakers final : public SoundDevice {
 public:
  Speakers();
  ~Speakers() override;

  void Play(const SoundRequest& request) override;
  void Stop(int channel) override;
  void SetPitch(int channel, float pitch) override;
  void SetLooping(int channel, bool looping) override;
  void SetVolume(std::string_view group, float decibels) override;
  void FeedStreams() override;

 private:
  // One OpenAL source and what it plays now or played last.
  struct Voice {
    ALuint Source = 0;
    int Channel = -1;
    std::string Group;
    bool OneShot = true;
    // Higher for later requests, so the lowest is the oldest.
    uint64_t Turn = 0;
    // Null for a clip that plays from a whole buffer.
    std::unique_ptr<SoundStream> Stream;

    void SetLooping(bool looping) const;
  };

  ALuint BufferOf(ClipRef clip);
  Voice& SpareVoice();

  Owned<ALCdevice, alcCloseDevice> _device;
  // Declared after the device so that it is destroyed first.
  Owned<ALCcontext, alcDestroyContext> _context;
  std::vector<Voice> _voices;
  // AL_NONE marks a clip that could not be read.
  std::map<ClipRef, ALuint> _buffers;
  // Linear, by group; a group without an entry plays at 1.
  std::map<std::string, float, std::less<>> _gains;
  uint64_t _turn = 0;
};

}  // namespace odds
