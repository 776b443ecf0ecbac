#include "items/Items/WordKnickKnacks.h"

#include <fmt/format.h>

#include <bit>

#include "items/Items/Spelling.h"
#include "match/TileGroup.h"

namespace odds {
namespace {

// A letter's place in a set of letters, the same for either case.
constexpr uint32_t BitOf(char letter) { return 1u << (letter & 31); }

}  // namespace

Clef::Clef(std::string_view notes) : _notes(notes) {
  for (char note : notes) {
    if (note != ',') _noteSet |= BitOf(note);
  }
}

std::string Clef::Description() const {
  return fmt::format("+{} mult for every {} in a word", kMultPerNote, _notes);
}

ScoreEffect Clef::Estimate(const TileGroup& word) const {
  const auto notes = std::ranges::count_if(word.Word, [this](char letter) { return _noteSet & BitOf(letter); });
  return IfPositive(PlusMult(kMultPerNote * notes));
}

ScoreEffect Crayon::Estimate(const TileGroup& word) const {
  return When(word.WordLength() == 4, PlusMult(Mult));
}

ScoreEffect Ravlin::Estimate(const TileGroup& word) const {
  return When(word.WordLength() == TargetWordLength, PlusMult(BonusMultiplier));
}

ScoreEffect Lantern::Estimate(const TileGroup& word) const {
  uint32_t vowels = 0;
  for (char letter : word.Word) vowels |= Letters::IsVowel(letter) ? BitOf(letter) : 0;
  return PlusMult(3 * std::popcount(vowels));
}

ScoreEffect Radio::Estimate(const TileGroup& word) const {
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
  return When(informal, PlusMult(Mult));
}

float Easel::GetLetterPointMultiplier(char letter) const { return Letters::IsVowel(letter) ? 2 : 1; }

}  // namespace odds
