/*
 * Plays sounds on a fixed set of OpenAL sources, the voices. Play takes over a spare voice and
 * gives it either a stream or a whole clip from the buffer cache; later calls find their voices by
 * channel or group. Streams run dry unless FeedStreams is called regularly. Without a device there
 * are no voices, so requests fall through.
 */
#include "engine/platform/sdl/Speakers.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/platform/Log.h"

namespace odds {
namespace {

constexpr int kVoiceCount = 32;
// OpenAL wants a pitch above zero.
constexpr float kLowestPitch = 0.01f;

// The system's sound libraries fill the terminal with complaints when there is no sound card.
ALCdevice* OpenDeviceQuietly() {
  // Kept to put the error output back; until then, whatever any thread writes there is lost.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(nowhere);
  return device;
}

// Gives AL_NONE for a file it cannot use. BufferOf keeps that too, so the error is logged once for
// each clip.
ALuint LoadBuffer(const AudioClip& clip) {
  SDL_AudioSpec format{};
  Uint8* start = nullptr;
  Uint32 length = 0;
  const bool isRead = SDL_LoadWAV(clip.File.c_str(), &format, &start, &length);
  const Owned<Uint8, SDL_FreeWAV> samples(isRead ? start : nullptr);
  if (!isRead || format.format != AUDIO_S16SYS || format.channels > 2) {
    Log::Error("Cannot read {} as 16-bit sound", clip.File.string());
    return AL_NONE;
  }
  ALuint buffer = AL_NONE;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.get(),
               static_cast<ALsizei>(length), format.freq);
  return buffer;
}

bool IsSounding(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void Tune(ALuint source, float pitch) { alSourcef(source, AL_PITCH, std::max(pitch, kLowestPitch)); }

}  // namespace

// A source that looped its queue would not give back played buffers, so a stream is rewound in the
// file instead.
void Speakers::Voice::SetLooping(bool looping) const {
  if (Stream) Stream->Looping = looping;
  alSourcei(Source, AL_LOOPING, looping && !Stream);
}

Speakers::Speakers() : _device(OpenDeviceQuietly()) {
  if (_device) _context.reset(alcCreateContext(_device.get(), nullptr));
  if (!_context || !alcMakeContextCurrent(_context.get())) {
    Log::Warning("There is no sound device; the game will be silent");
    return;
  }
  for (int i = 0; i < kVoiceCount; ++i) {
    Voice voice;
    alGenSources(1, &voice.Source);
    // A device may have fewer sources to give; the voices are those it granted.
    if (alGetError() == AL_NO_ERROR) _voices.push_back(std::move(voice));
  }
}

Speakers::~Speakers() {
  for (Voice& voice : _voices) {
    // The stream's destructor still uses the source, so it has to go first.
    voice.Stream.reset();
    alDeleteSources(1, &voice.Source);
  }
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  if (_context) alcMakeContextCurrent(nullptr);
}

ALuint Speakers::BufferOf(ClipRef clip) {
  const auto [entry, isNew] = _buffers.try_emplace(clip);
  if (isNew) entry->second = LoadBuffer(*clip);
  return entry->second;
}

// A silent one if there is any; otherwise the oldest effect gives way, and the music plays on.
Speakers::Voice& Speakers::SpareVoice() {
  // Compared in order, false before true: with music of turn 1 and effects of turns 5 and 3 all
  // sounding, the effect of turn 3 is taken. There must be at least one voice.
  return *std::ranges::min_element(_voices, {}, [](const Voice& voice) {
    return std::tuple(IsSounding(voice.Source), !voice.OneShot, voice.Turn);
  });
}

void Speakers::FeedStreams() {
  for (const Voice& voice : _voices) {
    if (voice.Stream) voice.Stream->Feed();
  }
}

void Speakers::Play(const SoundRequest& request) {
  if (_voices.empty()) return;
  Voice& voice = SpareVoice();
  // Replacing the voice destroys its former stream, which detaches its buffers from the source.
  voice = {voice.Source, request.Channel, std::string(request.Group), request.OneShot, ++_turn};
  const auto gain = _gains.find(request.Group);
  alSourceStop(voice.Source);
  alSourcei(voice.Source, AL_BUFFER, AL_NONE);
  alSourcef(voice.Source, AL_GAIN, gain == _gains.end() ? 1 : gain->second);
  Tune(voice.Source, request.Pitch);
  // A clip in the cache was found unfit for streaming before, so its file is not probed again.
  if (!_buffers.contains(request.Clip)) voice.Stream = SoundStream::Open(request.Clip->File, voice.Source);
  voice.SetLooping(request.Looping);
  if (voice.Stream) return voice.Stream->Feed();
  alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(BufferOf(request.Clip)));
  alSourcePlay(voice.Source);
}

void Speakers::Stop(int channel) {
  for (Voice& voice : _voices) {
    // One-shots are left to play out.
    if (voice.Channel != channel || voice.OneShot) continue;
    voice.Stream.reset();
    alSourceStop(voice.Source);
  }
}

void Speakers::SetPitch(int channel, float pitch) {
  for (const Voice& voice : _voices) {
    if (voice.Channel == channel) Tune(voice.Source, pitch);
  }
}

void Speakers::SetLooping(int channel, bool looping) {
  for (const Voice& voice : _voices) {
    if (voice.Channel == channel && !voice.OneShot) voice.SetLooping(looping);
  }
}

void Speakers::SetVolume(std::string_view group, float decibels) {
  // 0 decibels give 1, -20 give 0.1, and NaN stands for silence.
  const float gain = std::isnan(decibels) ? 0 : std::pow(10.f, decibels / 20);
  _gains[std::string(group)] = gain;
  for (const Voice& voice : _voices) {
    if (voice.Group == group) alSourcef(voice.Source, AL_GAIN, gain);
  }
}

}  // namespace odds
