// Reads UTF-8 text with <b> and <color=#RRGGBB> tags, which nest. Anything else between angle brackets is
// ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace odds::RichText {

struct Character {
  char32_t Code = 0;
  bool Bold = false;
  std::optional<Color> Tint;
};

std::vector<Character> Parse(std::string_view text);
std::string WithoutTags(std::string_view text);

}  // namespace odds::RichText
