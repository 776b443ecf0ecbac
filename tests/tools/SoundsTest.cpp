// Measures the sounds that the build has synthesised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace odds {
namespace {

constexpr int kRate = 44100;
// The samples are taken to start right after a plain header of this size; Load checks that the
// data size stored there covers the rest of the file.
constexpr std::size_t kHeaderSize = 44;

// Samples run from -1 to just under 1, with the channels interleaved: in a stereo clip, samples 0
// and 1 sound together.
struct Clip {
  int Channels = 0;
  std::vector<double> Samples;
};

std::filesystem::path SoundFolder() { return std::filesystem::path(ODDS_ASSET_DIR) / "Sounds"; }

template <typename T>
T ReadAt(const std::string& bytes, std::size_t offset) {
  T value;
  // Copied instead of cast, because the offset need not be aligned for T. An offset past the end
  // throws, which is also what happens to a file that could not be opened and reads as empty.
  std::memcpy(&value, &bytes.at(offset), sizeof value);
  return value;
}

Clip Load(const std::string& name) {
  SCOPED_TRACE(name);
  std::ifstream file(SoundFolder() / (name + ".wav"), std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  EXPECT_EQ(ReadAt<std::int32_t>(bytes, 24), kRate);
  EXPECT_EQ(ReadAt<std::uint32_t>(bytes, 40), bytes.size() - kHeaderSize);
  Clip clip{ReadAt<std::int16_t>(bytes, 22), {}};
  for (std::size_t i = kHeaderSize; i < bytes.size(); i += 2) {
    clip.Samples.push_back(ReadAt<std::int16_t>(bytes, i) / 32768.0);
  }
  return clip;
}

std::map<std::string, Clip> LoadEffects() {
  std::map<std::string, Clip> effects;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(SoundFolder())) {
    const std::string name = file.stem().string();
    // The music is stereo and held to other limits, so it is tested apart from the effects.
    if (name != "Music") effects[name] = Load(name);
  }
  return effects;
}

// The mean power in decibels below full scale: a constant 0.1 has a mean square of 0.01, which
// gives -20. Pure silence gives minus infinity.
double Level(std::span<const double> samples) {
  return 10 *
         std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double Peak(const Clip& clip) {
  // The trough counts as much as the crest, hence the sign change. The clip must not be empty.
  const auto [lowest, highest] = std::ranges::minmax(clip.Samples);
  return 20 * std::log10(std::max(-lowest, highest));
}

// The level of the loudest 50 ms.
double Loudness(const Clip& clip) {
  // Counts samples of all channels: 44100 / 20 = 2205 for mono and 4410 for stereo. The window
  // advances by a fifth, or 10 ms, so a short burst is not split between two windows and missed. A
  // clip shorter than one window yields the initial -100.
  const std::size_t window = kRate / 20 * clip.Channels;
  double loudest = -100;
  for (std::size_t i = 0; i + window <= clip.Samples.size(); i += window / 5) {
    loudest = std::max(loudest, Level(std::span(clip.Samples).subspan(i, window)));
  }
  return loudest;
}

TEST(Sounds, EveryEffectIsBuiltAndVariantsDiffer) {
  const auto effects = LoadEffects();
  for (const char* name :
       {"TileSelect", "TileHover", "TileDraw", "Shuffle", "Backspace", "Score", "TokenMove"}) {
    EXPECT_TRUE(effects.contains(name)) << name;
  }
  for (const std::string set : {"Button", "Cash", "ScoreUpdate", "Earning", "Reroll", "RewardShow",
                                "StickerShow", "Print", "Sign", "Shake"}) {
    // Stops the test if the third variant is absent; only the first two are compared with each
    // other.
    ASSERT_TRUE(effects.contains(set + "3")) << set;
    EXPECT_NE(effects.at(set + "1").Samples, effects.at(set + "2").Samples) << set;
  }
}

TEST(Sounds, EffectsLeaveHeadroomAndSitEvenlyAboveTheMusic) {
  const Clip music = Load("Music");
  const double musicLoudness = Loudness(music);
  for (const auto& [name, clip] : LoadEffects()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(clip.Channels, 1);
    EXPECT_LE(Peak(clip), -6);
    // A clip that began or ended away from zero would click, since the wave would jump there.
    EXPECT_NEAR(clip.Samples.front(), 0, 0.001);
    EXPECT_NEAR(clip.Samples.back(), 0, 0.001);
    if (name == "TileHover") {
      EXPECT_LT(Loudness(clip), -26);
    } else {
      EXPECT_NEAR(Loudness(clip), -19, 2.5);
      EXPECT_GT(Loudness(clip), musicLoudness + 3);
    }
  }
}

TEST(Sounds, MusicIsALongQuietLoopThatJoinsWithoutAClick) {
  const Clip music = Load("Music");
  ASSERT_EQ(music.Channels, 2);
  const std::span<const double> samples = music.Samples;
  // Two samples make one moment of stereo, so this is the length in seconds, accepted from 60 to
  // 90.
  EXPECT_NEAR(samples.size() / 2.0 / kRate, 75, 15);
  EXPECT_LT(Peak(music), -10);
  EXPECT_GT(Level(samples), -36);

  // The last bar is still ringing at the join, and the wave runs on through it without a kink.
  EXPECT_GT(Level(samples.last(kRate / 50)), -55);
  for (const std::size_t channel : {0, 1}) {
    const double last = samples[samples.size() - 2 + channel];
    const double beforeLast = samples[samples.size() - 4 + channel];
    // Continues the line through the last two samples: after 0.008 and 0.010 the first sample
    // should be near 0.012. A loop that merely matched the last value could still have a kink.
    EXPECT_NEAR(samples[channel], 2 * last - beforeLast, 0.0005);
  }
}

}  // namespace
}  // namespace odds
