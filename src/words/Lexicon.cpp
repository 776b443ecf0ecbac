/*
 * Loads the two word lists and answers lookups from the tables made of them. The advanced list
 * fills a trie that owns the entries, and a hash table built over it afterwards serves Find, on
 * which the questions about a single word rest; an unknown word gives false or an empty list. The
 * basic list goes into a set and the spectrum dictionary, and the single letters are added to both
 * last.
 */
#include "words/Lexicon.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "words/Letters.h"
#include "words/Strings.h"

namespace odds {
namespace {

std::string_view TextOf(std::optional<std::string_view> list) {
  if (!list) Log::Error("Word list file not found in Resources folder.");
  return list.value_or("");
}

}  // namespace

Lexicon::Lexicon(std::optional<std::string_view> advancedList, std::optional<std::string_view> basicList) {
  LoadAdvancedList(TextOf(advancedList));
  LoadBasicList(TextOf(basicList));
  AddSingleLetters();
  _spectrumDict.ShrinkToFit();
}

void Lexicon::LoadAdvancedList(std::string_view text) {
  const std::vector<std::string_view> lines = Strings::Lines(text);
  _trie.Reserve(lines.size());
  for (std::string_view line : lines) {
    const std::optional<Definition> entry = Definition::FromWordLine(line);
    if (!entry) {
      Log::Warning("Skipping malformed word list line: {}", line);
    } else if (_trie.Search(entry->word)) {
      // The first entry for a word wins, and the codes on later lines are not merged into it.
      Log::Warning("Skipping repeated word: {}", entry->word);
    } else {
      _trie.Add(entry->word, *entry);
    }
  }

  // Only now have the entries stopped moving.
  _wordDict.reserve(_trie.Values().size());
  // The keys are views of the entries' own words, so adding to the trie after this would leave
  // both keys and pointers dangling.
  for (const Definition& entry : _trie.Values()) _wordDict.emplace(entry.word, &entry);
}

void Lexicon::LoadBasicList(std::string_view text) {
  const std::vector<std::string_view> lines = Strings::Lines(text);
  _basicWords.reserve(lines.size() + Letters::ALL_LETTERS.size());
  for (std::string_view line : lines) {
    // Unlike the advanced list, this one is folded to lower case, so "Cat" and "cat" count as a
    // repeat.
    const std::string word = Strings::ToLower(Strings::Trim(line));
    // Blank lines go the same way, without a warning. A letter let through here would enter
    // _spectrumDict twice, since AddSingleLetters adds to it without asking _basicWords.
    if (word.size() <= 1) continue;  // The whole alphabet follows the list.
    if (_basicWords.insert(word).second) {
      _spectrumDict.AddWord(Definition::FromString(word));
    } else {
      Log::Warning("Skipping repeated word: {}", word);
    }
  }
}

void Lexicon::AddSingleLetters() {
  for (char letter : Letters::ALL_LETTERS) {
    const std::string word(1, letter);
    _basicWords.insert(word);
    // Single letters are nouns here, while the listed basic words carry no codes. This does not
    // make them valid words, because Find sees only the advanced list.
    _spectrumDict.AddWord({word, CodeList("noun"), {}});
  }
}

bool Lexicon::HasPlayableWords() const {
  return std::ranges::any_of(_trie.Values(), [](const Definition& entry) {
    // The test for an empty word is needed because all_of is true of an empty range.
    return !entry.word.empty() && std::ranges::all_of(entry.word, [](char letter) {
      return Letters::ALL_LETTERS.find(letter) != std::string_view::npos;
    });
  });
}

const Definition* Lexicon::Find(std::string_view word) const {
  const auto found = _wordDict.find(word);
  return found == _wordDict.end() ? nullptr : found->second;
}

std::vector<PartOfSpeech> Lexicon::GetPartsOfSpeech(std::string_view word) const {
  const Definition* entry = Find(word);
  return entry ? entry->GetPartsOfSpeech() : std::vector<PartOfSpeech>{};
}

bool Lexicon::HasPos(std::string_view word, PartOfSpeech pos) const {
  const Definition* entry = Find(word);
  return entry && entry->HasPos(pos);
}

bool Lexicon::HasTag(std::string_view word, std::string_view tag) const {
  const Definition* entry = Find(word);
  return entry && entry->HasTag(tag);
}

bool Lexicon::IsNoun(std::string_view word) const {
  const Definition* entry = Find(word);
  return entry && entry->IsNoun();
}

bool Lexicon::IsAdjective(std::string_view word) const {
  const Definition* entry = Find(word);
  return entry && entry->IsAdjective();
}

}  // namespace odds
