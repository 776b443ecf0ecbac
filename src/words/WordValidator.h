// The game scene's dictionary. Its tables never change, so they are built once for the whole process.
#pragma once

#include <string_view>
#include <vector>

#include "words/Lexicon.h"
#include "words/Singleton.h"

namespace odds {

class WordValidator : public Component, public FirstInstance<WordValidator> {
 public:
  // Reads the word lists, once in a process. The launch does it, so that entering a run need not.
  static const Lexicon& LoadWords();

  // Knows no words before the scene's first frame.
  const Lexicon& Words() const { return *_words; }

  bool IsValidWord(std::string_view word) const { return _words->IsValidWord(word); }
  std::vector<const Definition*> FindWithWildcard(std::string_view pattern) const {
    return _words->FindWithWildcard(pattern);
  }
  std::vector<const Definition*> FindWords(std::string_view letters) const {
    return _words->FindWords(letters);
  }
  std::vector<PartOfSpeech> GetPartsOfSpeech(std::string_view word) const {
    return _words->GetPartsOfSpeech(word);
  }
  bool HasTag(std::string_view word, std::string_view tag) const { return _words->HasTag(word, tag); }
  bool IsNoun(std::string_view word) const { return _words->IsNoun(word); }
  bool IsAdjective(std::string_view word) const { return _words->IsAdjective(word); }

  // Unlike IsNoun, these heed the match's rule that all words are nouns. An unlisted word has no entry.
  bool HasPos(std::string_view word, PartOfSpeech part) const { return HasPos(_words->Find(word), part); }
  static bool HasPos(const Definition* entry, PartOfSpeech part);

 protected:
  void Awake() override { Register(); }
  void Start() override;

 private:
  static inline const Lexicon kNoWords;

  const Lexicon* _words = &kNoWords;
};

}  // namespace odds
