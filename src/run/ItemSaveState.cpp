/*
 * Converts custom data to and from key and text pairs; numbers are recognised only on the way
 * back, by trying to parse the text.
 */
#include "run/ItemSaveState.h"

#include <algorithm>
#include <limits>

#include "engine/Numbers.h"

namespace odds {
namespace {

CustomValue ValueOf(const std::string& text) {
  constexpr long double kLargest = std::numeric_limits<float>::max();
  const auto number = ParseNumber(text);
  if (!number) return text;
  // Clamped first because casting a number beyond float's range is undefined: 1e50 becomes the
  // largest float.
  return static_cast<float>(std::clamp(*number, -kLargest, kLargest));
}

}  // namespace

CustomData ItemSaveState::CustomData() const {
  odds::CustomData data;
  for (const auto& [key, value] : SerializedCustomData) data[key] = ValueOf(value);
  return data;
}

void ItemSaveState::SetCustomData(const odds::CustomData& data) {
  SerializedCustomData.clear();
  for (const auto& [key, value] : data) SerializedCustomData.push_back({key, TextOf(value)});
}

}  // namespace odds
