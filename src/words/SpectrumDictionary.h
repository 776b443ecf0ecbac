// An anagram index. It files each word under its spectrum, the count of each letter in it, and
// answers which words a handful of letters can spell.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "words/Definition.h"
#include "words/Trie.h"

namespace odds {

class SpectrumDictionary {
 public:
  static constexpr int AlphabetSize = 26;
  using Spectrum = std::array<int, AlphabetSize>;

  // Counts a to z and passes over every other character.
  static Spectrum GetSpectrum(std::string_view word);

  void AddWord(Definition definition);

  // Ordered by the count of a, then of b and so on; anagrams in the order they were added.
  // Blanks spell nothing here. The results stay valid until the next word is added.
  std::vector<const Definition*> FindWords(std::string_view letters, int blanks = 0) const;

  void ShrinkToFit() { _anagrams.ShrinkToFit(); }

 private:
  // Keyed by 26 characters, each the count of one letter.
  Trie<std::vector<Definition>> _anagrams;
};

namespace DictionaryExtensions {

// Indexes every entry of a map from word to Definition, in the map's own order.
template <class Map>
SpectrumDictionary ToSpectrumDictionary(const Map& words) {
  SpectrumDictionary index;
  for (const auto& [word, definition] : words) index.AddWord(definition);
  return index;
}

}  // namespace DictionaryExtensions
}  // namespace odds
