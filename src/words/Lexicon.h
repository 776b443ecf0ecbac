// The dictionary's tables and every question that play asks of them. Built once from the two word
// lists and never changed, so the entries it hands out live as long as it does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "words/Definition.h"
#include "words/SpectrumDictionary.h"
#include "words/Trie.h"

namespace odds {

class Lexicon {
 public:
  // Knows no words.
  Lexicon() = default;
  // The advanced list decides play; the basic list feeds only BasicWords and FindWords. A missing
  // list is logged and stays empty. A malformed or repeated line is skipped with a warning.
  Lexicon(std::optional<std::string_view> advancedList, std::optional<std::string_view> basicList);

  // Not copyable: the hash table points into the trie.
  Lexicon(Lexicon&&) = default;
  Lexicon& operator=(Lexicon&&) = default;

  // The word's entry, or null. Like every lookup here, exact and case-sensitive.
  const Definition* Find(std::string_view word) const;

  bool IsValidWord(std::string_view word) const { return Find(word) != nullptr; }
  // Whether any word can be spelled with tiles, which bear the small letters a to z. A list without one is no
  // word list at all: it has no tabs, say, or is written in capitals.
  bool HasPlayableWords() const;
  std::vector<PartOfSpeech> GetPartsOfSpeech(std::string_view word) const;
  bool HasPos(std::string_view word, PartOfSpeech pos) const;
  bool HasTag(std::string_view word, std::string_view tag) const;
  bool IsNoun(std::string_view word) const;
  bool IsAdjective(std::string_view word) const;

  // The entries that fit the pattern, a space standing for any one letter. For a sorted list they
  // come in alphabetical order.
  std::vector<const Definition*> FindWithWildcard(std::string_view pattern) const {
    return _trie.FindWithWildcard(pattern);
  }

  // The same search, calling visit(const Definition&) and allocating nothing.
  template <class Visitor>
  void VisitWithWildcard(std::string_view pattern, Visitor&& visit) const {
    _trie.VisitWithWildcard(pattern, visit);
  }

  // The basic words and single letters that the given letters can spell.
  std::vector<const Definition*> FindWords(std::string_view letters) const {
    return _spectrumDict.FindWords(letters);
  }

  // Every playable word, letter by letter.
  const Trie<Definition>& WordTrie() const { return _trie; }
  const std::unordered_set<std::string>& BasicWords() const { return _basicWords; }

 private:
  void LoadAdvancedList(std::string_view text);
  void LoadBasicList(std::string_view text);
  void AddSingleLetters();

  Trie<Definition> _trie;
  std::unordered_map<std::string_view, const Definition*> _wordDict;
  std::unordered_set<std::string> _basicWords;
  SpectrumDictionary _spectrumDict;
};

}  // namespace odds
