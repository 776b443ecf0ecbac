// What a reference dictionary says about its headwords.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Codes.h"

namespace odds::wordlist {

struct Reference {
  struct Headword {
    Codes Parts = 0;
    // From senses that have fallen out of use; a last resort.
    Codes ObsoleteParts = 0;
    // One slang sense does not make a word slang: every sense must be.
    bool AlwaysSlang = true;
  };

  // Such as "geese" of "goose", as a noun.
  struct IrregularForm {
    std::string Form;
    std::string Stem;
    Codes Part;
  };

  const Headword* Find(const std::string& word) const {
    const auto found = Headwords.find(word);
    return found == Headwords.end() ? nullptr : &found->second;
  }

  std::unordered_map<std::string, Headword> Headwords;
  std::vector<IrregularForm> IrregularForms;
};

}  // namespace odds::wordlist
