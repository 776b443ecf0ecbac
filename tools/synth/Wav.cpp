/*
 * Builds the whole file in memory as nested chunks of bytes and writes it in one go. Chunk puts a
 * tag and a length before its contents, so the inner chunks must be complete before the outer one
 * can be measured.
 */
#include "Wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace odds {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kPcmFormat = 1;

template <int Size>
void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < Size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Chunk(std::string tag, const std::string& contents) {
  AppendLittleEndian<4>(tag, contents.size());
  return tag + contents;
}

std::string Format(std::size_t channelCount) {
  std::string bytes;
  AppendLittleEndian<2>(bytes, kPcmFormat);
  AppendLittleEndian<2>(bytes, channelCount);
  AppendLittleEndian<4>(bytes, kSampleRate);
  // Bytes per second; for stereo 44100 * 2 * 2 = 176400.
  AppendLittleEndian<4>(bytes, kSampleRate * channelCount * kBytesPerSample);
  AppendLittleEndian<2>(bytes, channelCount * kBytesPerSample);
  AppendLittleEndian<2>(bytes, 8 * kBytesPerSample);
  return bytes;
}

// Needs at least one channel, and the first sets the length for the rest.
std::string Interleave(const Channels& channels) {
  std::string bytes;
  for (std::size_t i = 0; i < channels.front().size(); ++i) {
    for (const Signal& signal : channels) {
      // Full scale maps to 32767 and -32767; the low two bytes hold the negative value in two's
      // complement.
      AppendLittleEndian<kBytesPerSample>(bytes, std::lround(signal[i] * INT16_MAX));
    }
  }
  return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Channels& channels) {
  std::ofstream stream(file, std::ios::binary);
  stream << Chunk("RIFF",
                  "WAVE" + Chunk("fmt ", Format(channels.size())) + Chunk("data", Interleave(channels)));
  // Closing flushes what is still buffered, so the test below also catches a failure at the very
  // end.
  stream.close();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace odds
