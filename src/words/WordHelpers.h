// Questions about a word's spelling.
#pragma once

#include <string_view>

namespace odds::WordHelpers {

constexpr bool EndsWithAny(std::string_view word, std::string_view characters) {
  return !word.empty() && characters.find(word.back()) != std::string_view::npos;
}

}  // namespace odds::WordHelpers
