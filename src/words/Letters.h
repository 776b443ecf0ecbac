// The game's alphabet: what each letter is worth, which letters count as vowels just now and which
// a boss has disabled. Tiles spell a to z in lower case, and a space stands for a blank.
#pragma once

#include <algorithm>
#include <string_view>

#include "words/OrderedMap.h"

namespace odds {

class Letters {
 public:
  Letters() = delete;

  static constexpr char kBlank = ' ';

  static constexpr std::string_view ALL_LETTERS = "abcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view RAW_CONSONANTS = "bcdfghjklmnpqrstvwxyz";
  static constexpr std::string_view RAW_VOWELS = "aeiou";

  // Only ever pointed at one of the fixed tables above.
  static inline std::string_view CONSONANTS = RAW_CONSONANTS;
  static inline std::string_view VOWELS = RAW_VOWELS;

  static inline OrderedMap<char, bool> DISABLED_LETTERS;

  static inline const OrderedMap<char, int> POINT_VALUES = {
      {'a', 1}, {'b', 3}, {'c', 3}, {'d', 2}, {'e', 1}, {'f', 4}, {'g', 2}, {'h', 4},  {'i', 1},
      {'j', 8}, {'k', 5}, {'l', 1}, {'m', 3}, {'n', 1}, {'o', 1}, {'p', 3}, {'q', 10}, {'r', 1},
      {'s', 1}, {'t', 1}, {'u', 1}, {'v', 4}, {'w', 4}, {'x', 8}, {'y', 4}, {'z', 10}, {kBlank, 0}};

  static bool IsVowel(char c) { return std::ranges::count(VOWELS, c) != 0; }
  static bool IsConsonant(char c) { return std::ranges::count(CONSONANTS, c) != 0 && !IsVowel(c); }
  static bool IsDisabled(char c) { return DISABLED_LETTERS.contains(c); }

  // Letters that are already disabled stay so.
  static void SetDisabledLetters(std::string_view letters) {
    for (char letter : letters) DISABLED_LETTERS[letter] = true;
  }

  static void ClearDisabledLetters() { DISABLED_LETTERS.clear(); }

  static void ResetCompletely() {
    ClearDisabledLetters();
    CONSONANTS = RAW_CONSONANTS;
    VOWELS = RAW_VOWELS;
  }
};

}  // namespace odds
