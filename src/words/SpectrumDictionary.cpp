/*
 * Files each word in a trie along a path of its 26 letter counts, so that anagrams share one node
 * and FindWords follows only the counts that the hand covers.
 */
#include "words/SpectrumDictionary.h"

#include <algorithm>
#include <span>

namespace odds {
namespace {

constexpr int kLargestCount = 127;  // What one character of a key can hold.

void CollectWords(TrieNode<std::vector<Definition>> node, std::span<const int> available,
                  std::vector<const Definition*>& found) {
  // Keys are all 26 long, so the counts run out just where a word ends, the only place Value() may
  // be asked.
  if (available.empty()) {
    for (const Definition& anagram : node.Value()) found.push_back(&anagram);
    return;
  }
  // Zero counts too, as a word may leave a letter unused: two in hand try 0, 1 and 2.
  for (int count = 0; count <= std::min(available.front(), kLargestCount); ++count) {
    if (const auto child = node.Child(static_cast<char>(count))) {
      CollectWords(*child, available.subspan(1), found);
    }
  }
}

}  // namespace

SpectrumDictionary::Spectrum SpectrumDictionary::GetSpectrum(std::string_view word) {
  Spectrum spectrum{};
  for (char c : word) {
    if (c >= 'a' && c <= 'z') ++spectrum[c - 'a'];
  }
  return spectrum;
}

void SpectrumDictionary::AddWord(Definition definition) {
  std::array<char, AlphabetSize> key;
  std::ranges::transform(GetSpectrum(definition.word), key.begin(),
                         [](int count) { return static_cast<char>(std::min(count, kLargestCount)); });
  // The size is passed because a count of zero is a null character, which would end a C string.
  _anagrams[{key.data(), key.size()}].push_back(std::move(definition));
}

std::vector<const Definition*> SpectrumDictionary::FindWords(std::string_view letters, int /*blanks*/) const {
  std::vector<const Definition*> found;
  CollectWords(_anagrams.Root(), GetSpectrum(letters), found);
  return found;
}

}  // namespace odds
