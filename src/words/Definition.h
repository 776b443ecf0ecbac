// One dictionary entry: a word with its parts of speech and its tags. The yes-or-no questions are
// bit tests, so whoever already holds the entry need not look the word up again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/CodeList.h"
#include "words/PartOfSpeech.h"

namespace odds {

struct Definition {
  std::string word;
  CodeList pos;
  CodeList tags;

  // Reads "word TAB parts of speech TAB tags". Empty when the word or a field is missing.
  static std::optional<Definition> FromWordLine(std::string_view line);
  static Definition FromString(std::string_view word);

  // The parts of speech followed by the tags, in list order, repeats included.
  std::vector<PartOfSpeech> GetPartsOfSpeech() const;

  // Tags are not consulted: Slang, Abbreviation and Other match only an empty field.
  bool HasPos(PartOfSpeech part) const {
    switch (part) {
      case PartOfSpeech::Noun: return pos.Contains("noun");
      case PartOfSpeech::Verb: return pos.Contains("verb");
      case PartOfSpeech::Adjective: return pos.Contains("adj");
      case PartOfSpeech::Adverb: return pos.Contains("adv");
      case PartOfSpeech::Preposition: return pos.Contains("prep");
      default: return pos.Contains("");
    }
  }

  bool HasTag(std::string_view tag) const { return tags.Contains(tag); }

  // These agree with GetPartsOfSpeech, which reads both fields.
  bool IsNoun() const { return pos.Contains("noun") || tags.Contains("noun"); }
  bool IsAdjective() const { return pos.Contains("adj") || tags.Contains("adj"); }

  bool operator==(const Definition&) const = default;
};

}  // namespace odds
