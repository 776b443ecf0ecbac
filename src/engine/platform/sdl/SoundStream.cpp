/*
 * Plays a WAV file through eight buffers that circulate between the spare list and the source's
 * queue. Open checks the header and leaves the file at its first sample; each Feed takes back the
 * played buffers, refills them through Queue and restarts a source that ran dry. Feed must come
 * again before the queued sound runs out, or there is a gap.
 */
#include "engine/platform/sdl/SoundStream.h"

#include <cstdint>
#include <string_view>

namespace odds {
namespace {

// About six seconds of stereo at 44100 frames, or 176400 bytes, a second.
constexpr uint32_t kShortestStreamed = 1 << 20;  // bytes
constexpr size_t kBufferSize = 1 << 16;

// Laid over the file's first 44 bytes, so the fields' order and sizes must not change.
struct WavHeader {
  char Riff[20];
  uint16_t Encoding;
  uint16_t Channels;
  uint32_t Rate;
  uint32_t BytesPerSecond;
  uint16_t BytesPerFrame;
  uint16_t Bits;
  char ChunkName[4];
  uint32_t ChunkSize;

  bool IsPlain() const {
    return Encoding == 1 && Channels <= 2 && Bits == 16 && std::string_view(ChunkName, 4) == "data";
  }
};

ALint PropertyOf(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

std::unique_ptr<SoundStream> SoundStream::Open(const std::filesystem::path& file, ALuint source) {
  std::ifstream samples(file, std::ios::binary);
  WavHeader header{};
  samples.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!samples || !header.IsPlain() || header.ChunkSize < kShortestStreamed) return nullptr;
  const ALenum format = header.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  return std::make_unique<SoundStream>(std::move(samples), format, header.Rate, source);
}

SoundStream::SoundStream(std::ifstream samples, ALenum format, ALsizei rate, ALuint source)
    : _samples(std::move(samples)), _start(_samples.tellg()), _format(format), _rate(rate), _source(source) {
  alGenBuffers(std::ssize(_buffers), _buffers.data());
  _spare.assign(_buffers.begin(), _buffers.end());
}

SoundStream::~SoundStream() {
  // OpenAL refuses to delete a buffer that a source still holds.
  alSourceStop(_source);
  alSourcei(_source, AL_BUFFER, AL_NONE);
  alDeleteBuffers(std::ssize(_buffers), _buffers.data());
}

void SoundStream::Feed() {
  for (int played = PropertyOf(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(_source, 1, &_spare.emplace_back());
  }
  const size_t wanted = _spare.size();
  while (!_spare.empty() && Queue(_spare.back())) _spare.pop_back();
  // Fewer spares than before means that something was queued; at the end of a file that does not
  // loop, nothing is, and the source stays stopped.
  if (_spare.size() < wanted && PropertyOf(_source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(_source);
}

bool SoundStream::Queue(ALuint buffer) {
  // Reaching the end sets the stream's flags, which must be cleared before it can seek.
  if (_samples.peek() == EOF && Looping) {
    _samples.clear();
    _samples.seekg(_start);
  }
  std::vector<char> block(kBufferSize);
  const auto size = static_cast<ALsizei>(_samples.read(block.data(), kBufferSize).gcount());
  if (size == 0) return false;
  alBufferData(buffer, _format, block.data(), size, _rate);
  alSourceQueueBuffers(_source, 1, &buffer);
  return true;
}

}  // namespace odds
