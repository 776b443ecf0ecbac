/*
 * Renders an effect's recipe into mono clips, one for each variant. The first line is the header,
 * and Play mixes each later line into the clip. The room, the fade and the loudness follow in that
 * order, so the level is measured on the finished shape. One Dice, seeded by name and variant,
 * serves all lines in turn, so an added roll changes the sounds after it.
 */
#include "Effect.h"

#include <algorithm>
#include <span>

#include "Mastering.h"

namespace odds {
namespace {

constexpr double kUsualLoudness = -18;
constexpr double kRoomDecay = 0.35;
constexpr double kFadeShare = 0.15;

void Play(const RecipeLine& line, const Voices& voices, int variant, Dice& dice, Signal& clip) {
  if (line.Keyword != "play") line.Fail("expected 'play'");
  line.Allow({{"pitch", 20, 16000},
              {"at", 0, 10},
              {"gain", 0, 10},
              {"hold", 0.001, 10},
              {"times", 1, 500},
              {"every", 0, 10},
              {"rise", 0.5, 2},
              {"fade", 0.1, 2}});
  const Voice& voice = LookUp(voices, line.Name(), line);
  const auto roll = [&](const std::string& name, std::optional<double> fallback = {}) {
    const Range range = line.Span(name, variant, fallback);
    return dice.Between(range.Low, range.High);
  };

  double time = roll("at", 0);
  const long times = std::lround(roll("times", 1));
  for (long hit = 0; hit < times; ++hit) {
    // The pitch is rolled anew for each hit, and the rise compounds: at 1.1 the third hit is
    // multiplied by 1.21.
    const double pitch = roll("pitch") * std::pow(line.Number("rise", 1), hit);
    const double gain = roll("gain", 1) * std::pow(line.Number("fade", 1), hit);
    MixInto(clip, voice.Play(pitch, roll("hold", 10), dice), time, gain);
    time += roll("every", 0);
  }
}

void FadeOut(Signal& clip) {
  const double fadeSamples = clip.size() * kFadeShare;
  // In a clip of 1000 samples the last 150 fade: sample 849 still has its full level and sample
  // 999 is zero.
  for (std::size_t i = 0; i < clip.size(); ++i) clip[i] *= std::min(1.0, (clip.size() - 1 - i) / fadeSamples);
}

}  // namespace

std::vector<Channels> RenderEffect(const std::string& name, const Recipe& recipe, const Voices& voices) {
  const RecipeLine& header = recipe.front();
  header.Allow({{"length", 0.05, 10}, {"variants", 1, 9}, {"room", 0, 1}, {"loudness", -60, -12}});

  std::vector<Channels> clips;
  for (int variant = 0; variant < header.Number("variants", 1); ++variant) {
    Dice dice(name + std::to_string(variant));
    Channels& clip = clips.emplace_back(1, Signal(ToSamples(header.Number("length"))));
    for (const RecipeLine& line : std::span(recipe).subspan(1)) Play(line, voices, variant, dice, clip.front());
    AddRoom(clip, header.Number("room", 0.1), kRoomDecay);
    FadeOut(clip.front());
    if (!SetLoudness(clip, header.Number("loudness", kUsualLoudness))) header.Fail("the effect is silent");
  }
  return clips;
}

}  // namespace odds
