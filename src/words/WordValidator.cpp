/*
 * Builds one lexicon from two text resources on first use, and answers for a word's part of speech
 * under the match's rules.
 */
#include "words/WordValidator.h"

#include "engine/platform/Resources.h"
#include "match/MatchManager.h"

namespace odds {
namespace {

// The view points into the resource's own string; a missing resource gives nullopt.
std::optional<std::string_view> WordList(std::string_view name) {
  const std::string* text = Resources::Text(name);
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

const Lexicon& WordValidator::LoadWords() {
  static const Lexicon words(WordList("advanced-dictionary"), WordList("dictionary"));
  return words;
}

void WordValidator::Start() { _words = &LoadWords(); }

// Under the rule even a null entry is a noun, and nothing is any other part.
bool WordValidator::HasPos(const Definition* entry, PartOfSpeech part) {
  const MatchManager* match = MatchManager::TryGetInstance();
  if (match && match->allWordsAreNouns) return part == PartOfSpeech::Noun;
  return entry && entry->HasPos(part);
}

}  // namespace odds
