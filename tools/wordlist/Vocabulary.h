// Merges the sources into the words that can be played, each with its parts of speech and tags.
// Our own edits outrank WordNet, WordNet outranks GCIDE, and spelling fills in what none of them say.
#pragma once

#include <string>
#include <vector>

#include "Codes.h"
#include "Edits.h"
#include "Reference.h"
#include "Scowl.h"

namespace odds::wordlist {

struct Sources {
  Scowl Spellings;
  Reference WordNet;
  Reference Gcide;
  Edits Ours;
};

struct PlayableWord {
  std::string Word;
  Codes Labels;
  bool IsEveryday;
  // No source gave its part of speech, or its stem's: that was read from spelling alone.
  bool IsGuessed;
};

// In alphabetical order.
std::vector<PlayableWord> BuildVocabulary(const Sources& sources);

}  // namespace odds::wordlist
