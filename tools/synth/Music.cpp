/*
 * Turns a music recipe into a stereo clip that can be looped. Score reads the lines in order, so
 * chords and phrases must stand above the lines that use them. Perform plays each track into a mix
 * that is longer than the loop, with Groove turning beats into seconds. The room is added before
 * WrapTail, so that its echoes wrap round as well, and the loudness is set on the finished loop.
 * One Dice serves the tracks in turn, so a change to an early track also shifts the unevenness of
 * later ones.
 */
#include "Music.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "Mastering.h"

namespace odds {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kRoomDecay = 1.8;
constexpr double kTailSeconds = 6;
// A player's unevenness in time and in touch, without which the piece sounds like a machine.
constexpr double kMostLateness = 0.008;
constexpr double kSoftestTouch = 0.8;
constexpr double kOffBeatTouch = 0.85;

// A note, a chord or, without pitches, a rest.
struct Note {
  std::vector<double> Pitches;
  double Beats = 1;
};
using Phrase = std::vector<Note>;

struct Track {
  RecipeLine Line;
  Phrase Notes;
};

class Score {
 public:
  explicit Score(std::span<const RecipeLine> lines) {
    for (const RecipeLine& line : lines) {
      if (line.Keyword == "chord") {
        ReadChord(line);
      } else if (line.Keyword == "phrase") {
        ReadPhrase(line);
      } else if (line.Keyword == "track") {
        ReadTrack(line);
      } else {
        line.Fail("expected 'chord', 'phrase' or 'track'");
      }
    }
  }

  std::vector<Track> Tracks;
  long Bars = 0;

 private:
  static std::span<const std::string> AfterName(const RecipeLine& line) {
    if (line.Words.size() < 2) line.Fail(fmt::format("'{}' needs a name and its contents", line.Keyword));
    return std::span(line.Words).subspan(1);
  }

  void ReadChord(const RecipeLine& line) {
    line.Allow({});
    // Notes are appended under the chord's name, so a second line with the same name adds to the
    // chord.
    for (const std::string& note : AfterName(line)) _chords[line.Name()].push_back(ReadPitch(line, note));
  }

  static double ReadPitch(const RecipeLine& line, const std::string& text) {
    const double pitch = line.Parse(text);
    if (pitch < 20) line.Fail(fmt::format("'{}' is too low to hear", text));
    return pitch;
  }

  Note ReadNote(const RecipeLine& line, const std::string& word) const {
    const std::size_t colon = word.find(':');
    // Without a colon this is the whole word, and the note keeps its length of one beat. "-:2" is
    // a rest of two beats. A chord's name is tried before the text is read as a pitch.
    const std::string sound = word.substr(0, colon);
    Note note;
    if (colon != std::string::npos) note.Beats = line.Parse(word.substr(colon + 1));
    if (note.Beats <= 0) line.Fail(fmt::format("'{}' has no length", word));
    if (sound != "-")
      note.Pitches = _chords.contains(sound) ? _chords.at(sound) : std::vector{ReadPitch(line, sound)};
    return note;
  }

  void ReadPhrase(const RecipeLine& line) {
    line.Allow({});
    double beats = 0;
    for (const std::string& word : AfterName(line)) {
      if (word != "|") {
        beats += _phrases[line.Name()].emplace_back(ReadNote(line, word)).Beats;
        continue;
      }
      // The tolerance allows for rounding in sums of fractional beats. A note can't reach over a
      // bar line, because the count must be full here and starts again from zero.
      if (std::abs(beats - kBeatsPerBar) > 1e-6) {
        line.Fail(fmt::format("a bar has {} beats instead of {}", beats, kBeatsPerBar));
      }
      beats = 0;
    }
    if (beats > 0) line.Fail("the last bar is not closed with '|'");
  }

  void ReadTrack(const RecipeLine& line) {
    line.Allow({{"gain", 0, 10}, {"pan", -1, 1}, {"strum", 0, 0.2}});
    Track track{line, {}};
    double beats = 0;
    for (const std::string& name : AfterName(line)) {
      for (const Note& note : LookUp(_phrases, name, line)) beats += track.Notes.emplace_back(note).Beats;
    }
    // Phrases consist of whole bars, so this only removes rounding. The first track sets the
    // number that all later ones must match.
    const long bars = std::lround(beats / kBeatsPerBar);
    if (!Tracks.empty() && bars != Bars)
      line.Fail(fmt::format("{} bars, but the first track has {}", bars, Bars));
    Bars = bars;
    Tracks.push_back(std::move(track));
  }

  std::map<std::string, std::vector<double>> _chords;
  std::map<std::string, Phrase> _phrases;
};

struct Groove {
  // Swing gives the first half of each beat more of its time.
  double Seconds(double beat) const {
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    // With a swing of 0.6, beat 2.5 falls at 2.6, which is 1.3 seconds at tempo 120. A swing of
    // 0.5 leaves the time even.
    const double swung = halves < 1 ? halves * Swing : std::lerp(Swing, 1.0, halves - 1);
    return (whole + swung) * 60 / Tempo;
  }

  double Tempo;
  double Swing;
};

void Perform(const Track& track, const Voice& voice, const Groove& groove, Dice& dice, Channels& mix) {
  // Pan -1 gives angle 0 and only the first channel, 1 gives a quarter turn and only the second.
  // In the middle both get about 0.707, so the power stays the same across the range.
  const double angle = (track.Line.Number("pan", 0) + 1) * kTau / 8;
  const double strum = track.Line.Number("strum", 0);
  double beat = 0;
  for (const Note& note : track.Notes) {
    const double gain = track.Line.Number("gain", 1) * (beat == std::floor(beat) ? 1 : kOffBeatTouch);
    // The lateness is added to the start and not to the beat, so it doesn't build up over the
    // piece. The pitches of a chord share it.
    double start = groove.Seconds(beat) + dice.Between(0, kMostLateness);
    beat += note.Beats;
    for (const double pitch : note.Pitches) {
      // Every pitch is held until the next note is due, so strummed ones start later but are let
      // go together. The limit of zero covers a strum that outlasts its note.
      const Signal sound = voice.Play(pitch, std::max(0.0, groove.Seconds(beat) - start), dice);
      const double touch = gain * dice.Between(kSoftestTouch, 1);
      MixInto(mix.front(), sound, start, touch * std::cos(angle));
      MixInto(mix.back(), sound, start, touch * std::sin(angle));
      start += strum;
    }
  }
}

// What still rings at the end of the loop is heard over its beginning.
void WrapTail(Signal& signal, std::size_t loopSamples) {
  // With a loop of 1000 samples, sample 2300 is added to sample 300, so a tail longer than the
  // loop goes round more than once.
  for (std::size_t i = loopSamples; i < signal.size(); ++i) signal[i % loopSamples] += signal[i];
  signal.resize(loopSamples);
}

}  // namespace

Channels RenderMusic(const std::string& name, const Recipe& recipe, const Voices& voices) {
  const RecipeLine& header = recipe.front();
  header.Allow({{"tempo", 30, 300}, {"swing", 0.5, 0.75}, {"room", 0, 1}, {"loudness", -60, -12}});
  const Groove groove{header.Number("tempo"), header.Number("swing", 0.5)};
  const Score score{std::span(recipe).subspan(1)};
  if (score.Tracks.empty()) header.Fail("the music has no track");

  const double length = groove.Seconds(score.Bars * kBeatsPerBar);
  Channels mix(2, Signal(ToSamples(length + kTailSeconds)));
  Dice dice(name);
  for (const Track& track : score.Tracks) {
    Perform(track, LookUp(voices, track.Line.Name(), track.Line), groove, dice, mix);
  }
  AddRoom(mix, header.Number("room", 0), kRoomDecay);
  for (Signal& signal : mix) WrapTail(signal, ToSamples(length));
  if (!SetLoudness(mix, header.Number("loudness"))) header.Fail("the music is silent");
  return mix;
}

}  // namespace odds
