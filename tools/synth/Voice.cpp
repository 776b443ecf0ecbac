#include "Voice.h"

#include <algorithm>

namespace odds {
namespace {

constexpr double kHighestFrequency = 16000;
constexpr double kDecayDecibels = -60;
constexpr double kGrainDecay = 0.008;

// The factor per sample that makes a level die away in `seconds`.
double DecayStep(double seconds) { return FromDecibels(kDecayDecibels / (seconds * kSampleRate)); }

// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double Ramp(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

// A layer's frequency in radians per sample, as it bends towards the pitch it settles on.
class Glide {
 public:
  Glide(const Layer& layer, double pitch)
      : _settled(pitch * layer.Ratio), _offset(layer.Bend - 1), _step(DecayStep(layer.BendTime)) {}

  double Next() {
    _offset = std::abs(_offset) < 1e-9 ? 0 : _offset * _step;
    return std::min(_settled * (1 + _offset), kHighestFrequency) * kTau / kSampleRate;
  }

 private:
  double _settled;
  double _offset;
  double _step;
};

// A sine that modulates its own phase while it is young, which is what gives a tine or a string its bite.
void FillWithTone(Signal& signal, const Layer& layer, Glide glide) {
  const double biteStep = DecayStep(layer.Decay);
  double bite = layer.Bite;
  double phase = 0;
  for (double& sample : signal) {
    const double sine = std::sin(phase);
    sample = bite > 0 ? std::sin(phase + bite * sine) : sine;
    phase += glide.Next();
    bite *= biteStep;
  }
}

// A state-variable band-pass, which stays stable while its centre moves.
class BandPass {
 public:
  double Next(double input, double centre, double focus) {
    const double g = std::tan(centre / 2);
    const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / focus));
    _band = 2 * band - _band;
    _low += 2 * g * band;
    return band / focus;
  }

 private:
  double _band = 0;
  double _low = 0;
};

// A band of hiss or, with grains, of crackle. Two filters in a row keep the highs from sounding like static.
void FillWithNoise(Signal& signal, const Layer& layer, Glide glide, Dice& dice) {
  const double grainStep = DecayStep(kGrainDecay);
  double grain = 1;
  BandPass first;
  BandPass second;
  for (double& sample : signal) {
    if (layer.Grains > 0) {
      grain = dice.Between(0, kSampleRate) < layer.Grains ? dice.Between(0.3, 2) : grain * grainStep;
    }
    const double centre = glide.Next();
    // A narrow band passes less of the noise; make that up so that gains compare with those of tones.
    const double input = dice.Between(-1, 1) * grain * std::sqrt(2 * layer.Focus / centre);
    sample = second.Next(first.Next(input, centre, layer.Focus), centre, layer.Focus);
  }
}

void ApplyEnvelope(Signal& signal, const Layer& layer, double release) {
  const double attackSamples = layer.Attack * kSampleRate;
  const double releaseSamples = std::min(release, layer.Decay / 2) * kSampleRate;
  const double step = DecayStep(layer.Decay);
  double level = 1;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i > attackSamples) level *= step;
    signal[i] *= level * Ramp(i / attackSamples) * Ramp((signal.size() - i) / releaseSamples);
  }
}

Layer ReadLayer(const RecipeLine& line) {
  line.Allow({{"ratio", 0.01, 100},
              {"gain", 0, 10},
              {"attack", 0.0001, 5},
              {"decay", 0.001, 60},
              {"bend", 0.1, 10},
              {"bendtime", 0.001, 10},
              {"bite", 0, 10},
              {"focus", 0.2, 50},
              {"grains", 0, 5000}});
  return {.IsNoise = line.Keyword == "noise",
          .Ratio = line.Number("ratio", 1),
          .Gain = line.Number("gain", 1),
          .Attack = line.Number("attack", 0.0005),
          .Decay = line.Number("decay"),
          .Bend = line.Number("bend", 1),
          .BendTime = line.Number("bendtime", 0.1),
          .Bite = line.Number("bite", 0),
          .Focus = line.Number("focus", 1),
          .Grains = line.Number("grains", 0)};
}

}  // namespace

Signal Voice::Play(double pitch, double hold, Dice& dice) const {
  Signal sum;
  for (const Layer& layer : Layers) {
    if (pitch * layer.Ratio > kHighestFrequency) continue;
    Signal signal(ToSamples(std::min(layer.Attack + layer.Decay, hold + Release)));
    if (layer.IsNoise) {
      FillWithNoise(signal, layer, Glide(layer, pitch), dice);
    } else {
      FillWithTone(signal, layer, Glide(layer, pitch));
    }
    ApplyEnvelope(signal, layer, Release);
    sum.resize(std::max(sum.size(), signal.size()));
    MixInto(sum, signal, 0, layer.Gain);
  }
  return sum;
}

Voices ReadVoices(const Recipe& recipe) {
  Voices voices;
  Voice* voice = nullptr;
  for (const RecipeLine& line : recipe) {
    if (line.Keyword == "voice") {
      line.Allow({{"release", 0.001, 2}});
      if (voices.contains(line.Name())) line.Fail("there is already a voice of that name");
      voice = &voices[line.Name()];
      voice->Release = line.Number("release", 0.02);
    } else if (voice && (line.Keyword == "tone" || line.Keyword == "noise")) {
      voice->Layers.push_back(ReadLayer(line));
    } else {
      line.Fail("expected 'voice', followed by its 'tone' and 'noise' lines");
    }
  }
  return voices;
}

}  // namespace odds
