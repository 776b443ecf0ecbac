// The questions that several knick-knacks ask about a word's letters and about the tiles that spell it.
#pragma once

#include <algorithm>
#include <string_view>

#include "words/Letters.h"

namespace odds {

inline int CountVowels(std::string_view word) {
  return static_cast<int>(std::ranges::count_if(word, Letters::IsVowel));
}

// Of the field's tiles. A blackboard tile counts as a blank.
int CountBlanksInField();
int CountLettersInField();

}  // namespace odds
