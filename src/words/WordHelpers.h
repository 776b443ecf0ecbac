// Questions about a word's spelling. Words are UTF-8.
#pragma once

#include <string_view>

#include "engine/Utf8.h"

namespace odds::WordHelpers {

// Whether the word's last character, whole, is one of the characters.
constexpr bool EndsWithAny(std::string_view word, std::string_view characters) {
  if (word.empty()) return false;
  char32_t last = 0;
  while (!word.empty()) last = Utf8::TakeCharacter(word);
  while (!characters.empty()) {
    if (Utf8::TakeCharacter(characters) == last) return true;
  }
  return false;
}

}  // namespace odds::WordHelpers
