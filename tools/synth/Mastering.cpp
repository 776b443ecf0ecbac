/*
 * Gives a clip its room and its loudness. AddRoom mixes the channels into one source, smears it
 * with Diffuse and sends it through delay lines whose echoes are added to the channels.
 * SetLoudness applies one gain to all channels, which keeps their balance. Both need at least one
 * channel, and channels of equal length.
 */
#include "Mastering.h"

#include <algorithm>
#include <array>

namespace odds {
namespace {

// Delays in samples. They are primes, so that their echoes do not pile up into a ring.
constexpr std::array<std::size_t, 8> kWallDelays = {887, 1061, 1259, 1459, 1693, 1949, 2243, 2579};
constexpr std::array<std::size_t, 3> kDiffuserDelays = {113, 271, 419};
constexpr double kDiffusion = 0.6;
constexpr double kWallBrightness = 0.55;

constexpr double kLoudnessWindow = 0.05;
constexpr double kKnee = 0.35;
constexpr double kCeiling = 0.5;

// An all-pass filter: smears clicks without colouring them.
void Diffuse(Signal& signal, std::size_t delay) {
  Signal line(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    double& slot = line[i % delay];
    const double fed = signal[i] + kDiffusion * slot;
    signal[i] = slot - kDiffusion * fed;
    slot = fed;
  }
}

struct Wall {
  Signal Line;
  double Feedback;
  double Echo = 0;
};

double LoudestStretch(const Channels& channels) {
  const std::size_t window = ToSamples(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < channels.front().size(); ++i) {
    for (const Signal& signal : channels) {
      energy += signal[i] * signal[i];
      // Drops the sample that leaves the window, so the sum covers 50 ms without being added up
      // afresh.
      if (i >= window) energy -= signal[i - window] * signal[i - window];
    }
    most = std::max(most, energy);
  }
  return std::sqrt(most / (window * channels.size()));
}

double RoundOff(double sample) {
  constexpr double kRoom = kCeiling - kKnee;
  const double excess = std::abs(sample) - kKnee;
  // Up to 0.35 nothing changes, and beyond it the curve bends towards 0.5: a sample of 0.5 becomes
  // about 0.464.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

// A feedback delay network: each wall reflects into all the others, and the channels share the walls out.
void AddRoom(Channels& channels, double amount, double decay) {
  Signal source(channels.front().size());
  for (const Signal& signal : channels) MixInto(source, signal, 0, amount / 2);
  for (const std::size_t delay : kDiffuserDelays) Diffuse(source, delay);

  std::vector<Wall> walls;
  walls.reserve(std::size(kWallDelays));
  for (const std::size_t delay : kWallDelays) {
    // Each pass takes its share of a 60 dB fall: a delay of a tenth of the decay time loses 6 dB.
    walls.push_back({Signal(delay), FromDecibels(-60.0 * delay / (decay * kSampleRate))});
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    double shared = 0;
    for (Wall& wall : walls) {
      wall.Echo += kWallBrightness * (wall.Line[i % wall.Line.size()] * wall.Feedback - wall.Echo);
      shared += wall.Echo * 2 / walls.size();
    }
    for (std::size_t w = 0; w < walls.size(); ++w) {
      Wall& wall = walls[w];
      // The slot is read above before it is overwritten here, so the value returns one full delay
      // later. Half the walls take the source negated.
      wall.Line[i % wall.Line.size()] = wall.Echo - shared + (w & 2 ? source[i] : -source[i]);
      channels[w % channels.size()][i] += wall.Echo;
    }
  }
}

bool SetLoudness(Channels& channels, double decibels) {
  const double loudest = LoudestStretch(channels);
  // Silence would mean a division by zero below. The channels are left as they were.
  if (loudest == 0) return false;
  const double gain = FromDecibels(decibels) / loudest;
  for (Signal& signal : channels) {
    for (double& sample : signal) sample = RoundOff(sample * gain);
  }
  return true;
}

}  // namespace odds
