// Sampled sound and the few units that the whole synthesiser shares.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace odds {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

using Signal = std::vector<double>;
// One signal for mono; left and right, of the same length, for stereo.
using Channels = std::vector<Signal>;

inline std::size_t ToSamples(double seconds) { return std::lround(seconds * kSampleRate); }
inline double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

// Adds `source` to `target` from `start` seconds on. What does not fit is dropped.
inline void MixInto(Signal& target, const Signal& source, double start, double gain) {
  const std::size_t offset = ToSamples(start);
  for (std::size_t i = 0; i < source.size() && offset + i < target.size(); ++i) {
    target[offset + i] += source[i] * gain;
  }
}

}  // namespace odds
