// The rules of English spelling: which forms a word would take if it inflected regularly. Where
// usage varies (traveled, travelled) both are offered; the caller keeps the ones that exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace odds::wordlist {

using Words = std::vector<std::string>;

// Made of the letters a to z and nothing else.
bool IsPlainWord(std::string_view word);

// A noun's plural, or a verb's third person.
Words FormsWithS(const std::string& word);

// Adds an ending that starts with a vowel: ed, ing, er or est.
Words FormsWith(const std::string& word, std::string_view ending);

// The adverb that an adjective makes.
Words FormsWithLy(const std::string& word);

}  // namespace odds::wordlist
