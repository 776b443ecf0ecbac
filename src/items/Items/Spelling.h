// The questions that several knick-knacks ask about a word's letters and about the tiles that spell it.
#pragma once

#include <cstdint>
#include <string_view>

#include "words/Letters.h"

namespace odds {

// One bit for each letter, in either case. The blank chooser asks about every letter of every word that fits.
using LetterSet = uint32_t;

constexpr LetterSet SetOf(std::string_view letters) {
  LetterSet set = 0;
  for (char letter : letters) set |= 1u << (letter & 31);
  return set;
}

constexpr int CountIn(std::string_view word, LetterSet set) {
  LetterSet count = 0;
  for (char letter : word) count += set >> (letter & 31) & 1;
  return static_cast<int>(count);
}

// The vowels are either the usual five or the whole alphabet.
inline LetterSet Vowels() {
  constexpr LetterSet kUsual = SetOf(Letters::RAW_VOWELS);
  constexpr LetterSet kAll = SetOf(Letters::ALL_LETTERS);
  return Letters::VOWELS.size() == Letters::ALL_LETTERS.size() ? kAll : kUsual;
}

inline int CountVowels(std::string_view word) { return CountIn(word, Vowels()); }

// Of the field's tiles. A blackboard tile counts as a blank.
int CountBlanksInField();
int CountLettersInField();

}  // namespace odds
