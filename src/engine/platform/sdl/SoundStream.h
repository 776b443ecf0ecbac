// Feeds a long WAV file to an OpenAL source a few seconds ahead, so that it need not be held in memory.
#pragma once

#include <AL/al.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace odds {

class SoundStream {
 public:
  // Null for a file that is short, or is not plain 16-bit sound. The source must have no buffer.
  static std::unique_ptr<SoundStream> Open(const std::filesystem::path& file, ALuint source);

  SoundStream(std::ifstream samples, ALenum format, ALsizei rate, ALuint source);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  bool Looping = false;

  // Refills what has been played, and starts the source if it stands still.
  void Feed();

 private:
  bool Queue(ALuint buffer);

  std::ifstream _samples;
  std::streampos _start;
  ALenum _format;
  ALsizei _rate;
  ALuint _source;
  std::vector<ALuint> _spare;
  std::array<ALuint, 8> _buffers{};
};

}  // namespace odds
