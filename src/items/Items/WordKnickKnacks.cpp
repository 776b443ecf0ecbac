/*
 * Scores a word by its own letters, length, part of speech or tags, with no state changed. Tests
 * on letters use the bit sets from Spelling, so they follow whichever vowels are in force.
 */
#include "items/Items/WordKnickKnacks.h"

#include <fmt/format.h>

#include <bit>

#include "match/TileGroup.h"

namespace odds {

std::string Clef::Description() const {
  return fmt::format("+{} mult for every {} in a word", kMultPerNote, _notes);
}

ScoreEffect Clef::Estimate(const TileGroup& word) const {
  // Every occurrence of a note counts, repeats included, and a word without one gets no effect.
  return IfPositive(PlusMult(kMultPerNote * CountIn(word.Word, _noteSet)));
}

ScoreEffect Crayon::Estimate(const TileGroup& word) const {
  return When(word.WordLength() == 4, PlusMult(Mult));
}

ScoreEffect Ravlin::Estimate(const TileGroup& word) const {
  return When(word.WordLength() == TargetWordLength, PlusMult(BonusMultiplier));
}

ScoreEffect Lantern::Estimate(const TileGroup& word) const {
  // Counts different vowels, since a set holds each letter once: "banana" gives +3. With the whole
  // alphabet as vowels, its b, a and n give +9.
  return PlusMult(3 * std::popcount(SetOf(word.Word) & Vowels()));
}

ScoreEffect Radio::Estimate(const TileGroup& word) const {
  // Repeats do count here, so "noon" has two vowels and earns 5.
  return PlusMult(CountVowels(word.Word) > 1 ? 5 : 0);
}

ScoreEffect Palette::Estimate(const TileGroup& word) const {
  return When(word.HasPos(PartOfSpeech::Adjective), PlusMult(Mult));
}

ScoreEffect Steak::Estimate(const TileGroup& word) const {
  return When(word.HasPos(PartOfSpeech::Noun), PlusMult(Mult));
}

std::string Mask::Description() const { return fmt::format("+{} mult for slang or abbreviations", Mult); }

ScoreEffect Mask::Estimate(const TileGroup& word) const {
  const bool informal =
      word.HasTag("Internet") || word.HasTag("slang") || word.HasTag("vulgar") || word.HasTag("abbreviation");
  // One matching tag is enough, and several do not add up.
  return When(informal, PlusMult(Mult));
}

float Easel::GetLetterPointMultiplier(char letter) const { return Letters::IsVowel(letter) ? 2 : 1; }

}  // namespace odds
