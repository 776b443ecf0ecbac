/*
 * Parses word list lines into entries and translates an entry's codes into parts of speech.
 */
#include "words/Definition.h"

#include <array>

#include "words/Strings.h"

namespace odds {
namespace {

PartOfSpeech PartOfSpeechFor(std::string_view code) {
  if (code == "noun") return PartOfSpeech::Noun;
  if (code == "verb") return PartOfSpeech::Verb;
  if (code == "adj") return PartOfSpeech::Adjective;
  if (code == "adv") return PartOfSpeech::Adverb;
  if (code == "prep") return PartOfSpeech::Preposition;
  // Three codes fold into one part, so the tags "slang,vulgar" give Slang twice;
  // PartsOfSpeech::Set drops such repeats.
  if (code == "slang" || code == "vulgar" || code == "Internet") return PartOfSpeech::Slang;
  if (code == "abbreviation") return PartOfSpeech::Abbreviation;
  return PartOfSpeech::Other;
}

}  // namespace

std::optional<Definition> Definition::FromWordLine(std::string_view line) {
  std::array<std::string_view, 3> fields;
  std::size_t count = 0;
  Strings::ForEachPiece(line, "\t", [&](std::string_view field) {
    // Fields past the third are passed over without making the line malformed.
    if (count < fields.size()) fields[count++] = field;
  });
  // A field may be empty but must be there: a word and "noun" with one tab between them count 2
  // and are refused, while a second tab at the end makes 3.
  if (count < fields.size() || fields[0].empty()) return std::nullopt;
  return Definition{std::string(fields[0]), CodeList(fields[1]), CodeList(fields[2])};
}

// These lists hold no codes, not even the empty one, so HasPos is false for every part.
Definition Definition::FromString(std::string_view word) { return {std::string(word), {}, {}}; }

std::vector<PartOfSpeech> Definition::GetPartsOfSpeech() const {
  std::vector<PartOfSpeech> parts;
  for (const CodeList* list : {&pos, &tags}) {
    for (std::string_view code : list->Codes()) {
      if (!code.empty()) parts.push_back(PartOfSpeechFor(code));
    }
  }
  return parts;
}

}  // namespace odds
