/*
 * Rebuilds the strip of badges: Set clears the old ones, then instantiates a prefab for each
 * distinct part that has one.
 */
#include "words/PartsOfSpeech.h"

#include <algorithm>

namespace odds {

void PartsOfSpeech::Set(const std::vector<PartOfSpeech>& parts) {
  Clear();
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    // Searches only the parts before this one, so a hit means a repeat: in Noun, Verb, Noun the
    // third finds the first and is skipped.
    if (std::find(parts.begin(), part, *part) != part) continue;
    // Badges become children of the owner, which is where Clear looks for them.
    if (const Prefab<Object> badge = GetPrefabForPartOfSpeech(*part)) Instantiate(badge, &Owner());
  }
}

Prefab<Object> PartsOfSpeech::GetPrefabForPartOfSpeech(PartOfSpeech part) const {
  switch (part) {
    case PartOfSpeech::Noun: return nounPrefab;
    case PartOfSpeech::Verb: return verbPrefab;
    case PartOfSpeech::Adjective: return adjectivePrefab;
    case PartOfSpeech::Adverb: return adverbPrefab;
    case PartOfSpeech::Preposition: return prepositionPrefab;
    case PartOfSpeech::Slang: return slangPrefab;
    case PartOfSpeech::Abbreviation: return abbreviationPrefab;
    default: return {};
  }
}

}  // namespace odds
