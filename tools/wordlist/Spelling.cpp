/*
 * Picks candidate spellings by how a word ends; the first rule that fits returns, so the order of
 * the rules matters. The vowel helpers decide whether a final y turns to i and whether a final
 * consonant doubles. Nothing here checks that a candidate is a real word.
 */
#include "Spelling.h"

#include <algorithm>

namespace odds::wordlist {
namespace {

bool IsOneOf(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

// The u of "quit" is no vowel, and the y of "gym" is one.
bool IsVowelAt(std::string_view word, std::size_t i) {
  if (word[i] == 'u') return i == 0 || word[i - 1] != 'q';
  // Each call looks one letter further left, so the recursion stops at index 0 at the latest.
  if (word[i] == 'y') return i > 0 && !IsVowelAt(word, i - 1);
  return IsOneOf(word[i], "aeio");
}

int CountVowels(std::string_view word) {
  int count = 0;
  for (std::size_t i = 0; i < word.size(); ++i) count += IsVowelAt(word, i);
  return count;
}

// In "soliloquy" the u after q is no vowel, so the y is one and the plural is "soliloquies".
bool EndsInConsonantY(std::string_view word) { return word.ends_with('y') && IsVowelAt(word, word.size() - 1); }

// "Hop" and "quit" pass, but "rain" fails because two vowels precede its n.
bool EndsInShortSyllable(std::string_view word) {
  const std::size_t size = word.size();
  return size >= 2 && !IsOneOf(word.back(), "aeiouhwxy") && IsVowelAt(word, size - 2) &&
         (size == 2 || !IsVowelAt(word, size - 3));
}

std::string Drop(const std::string& word, std::size_t letters) { return word.substr(0, word.size() - letters); }

}  // namespace

bool IsPlainWord(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

// The word must not be empty, because back() is called on it.
Words FormsWithS(const std::string& word) {
  if (EndsInConsonantY(word)) return {Drop(word, 1) + "ies", word + "s"};
  if (IsOneOf(word.back(), "sz")) return {word + "es", word + word.back() + "es"};
  if (word.ends_with('x') || word.ends_with("sh")) return {word + "es"};
  if (IsOneOf(word.back(), "oi") || word.ends_with("ch")) return {word + "es", word + "s"};
  return {word + "s"};
}

Words FormsWith(const std::string& word, std::string_view ending) {
  const std::string suffix(ending);
  const bool isIng = ending == "ing";
  if (isIng && word.ends_with("ie")) return {Drop(word, 2) + "ying", word + suffix};
  if (isIng && word.ends_with('e')) return {Drop(word, 1) + suffix, word + suffix};
  if (word.ends_with('e')) return {Drop(word, 1) + suffix};
  if (!isIng && EndsInConsonantY(word)) return {Drop(word, 1) + "i" + suffix, word + suffix};
  if (!isIng && word.ends_with("ey")) return {Drop(word, 2) + "i" + suffix, word + suffix};
  // Comes before the doubling rule, which would turn "panic" into "paniccing".
  if (word.ends_with('c')) return {word + "k" + suffix, word + suffix};
  if (!EndsInShortSyllable(word)) return {word + suffix};

  // One syllable always doubles, which keeps "hoped" away from "hop".
  const std::string doubled = word + word.back() + suffix;
  // "Travel" has two vowels, so it gives "travelled" and "traveled"; "bus" has one but ends in s,
  // so it gives "bussed" and "bused".
  if (CountVowels(word) == 1 && !word.ends_with('s')) return {doubled};
  return {doubled, word + suffix};
}

Words FormsWithLy(const std::string& word) {
  if (EndsInConsonantY(word)) return {Drop(word, 1) + "ily", word + "ly"};
  if (word.ends_with("le")) return {Drop(word, 1) + "y", word + "ly"};
  if (word.ends_with("ic")) return {word + "ally", word + "ly"};
  return {word + "ly"};
}

}  // namespace odds::wordlist
