// The values of its own that an item puts into the save. Every number is read back as a float.
#pragma once

#include <string>
#include <variant>

#include "engine/Numbers.h"
#include "words/OrderedMap.h"

namespace odds {

using CustomValue = std::variant<int, float, std::string>;
using CustomData = OrderedMap<std::string, CustomValue>;

inline std::string TextOf(const CustomValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&value)) return Shortest(*number);
  return std::get<std::string>(value);
}

}  // namespace odds
