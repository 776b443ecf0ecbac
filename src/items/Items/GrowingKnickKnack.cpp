/*
 * Keeps a growing value in the save under the key that its record names. The record also says
 * whether the value is whole and how much is logged. Loading changes the value only when the key
 * holds a usable number, so a missing or odd entry leaves it as it was.
 */
#include "items/Items/GrowingKnickKnack.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace odds {
namespace {

std::string Listed(const CustomData& data, std::string_view equals) {
  std::string list;
  for (const auto& [key, value] : data)
    list += fmt::format("{}{}{}{}", list.empty() ? "" : ", ", key, equals, TextOf(value));
  return list;
}

// Takes an int or a float, whichever the save holds. Infinity, NaN and values of another type give
// nothing.
std::optional<float> NumberIn(const CustomValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
  if (const float* number = std::get_if<float>(&value); number && std::isfinite(*number)) return *number;
  return std::nullopt;
}

}  // namespace

CustomData GrowingKnickKnack::SavedValues() const {
  return {{_record.Key, _record.IsWhole ? CustomValue(Saturate<int>(Grown)) : CustomValue(Grown)}};
}

CustomData GrowingKnickKnack::SaveCustomData() const {
  // SavedValues is virtual, so a kind that saves more keys has them logged here as well.
  CustomData data = SavedValues();
  if (_record.Logs >= Logging::Values)
    Log::Info("Saving {} custom data with {}", _record.LogName, Listed(data, " = "));
  return data;
}

void GrowingKnickKnack::LoadCustomData(const CustomData& data) {
  if (_record.Logs >= Logging::Values)
    Log::Info("Loading {} custom data: {}", _record.LogName, Listed(data, "="));
  LoadValue(data, _record.Key, Grown);
}

void GrowingKnickKnack::LoadValue(const CustomData& data, const char* key, float& value) const {
  const auto entry = data.find(key);
  if (entry == data.end()) {
    if (_record.Logs >= Logging::MissingKey) Log::Warning("LoadCustomData: '{}' key not found in data", key);
    return;
  }
  const std::optional<float> number = NumberIn(entry->second);
  if (!number) {
    if (_record.Logs >= Logging::WrongType)
      Log::Warning("Expected '{}' to be a float, but got {}", key, "String");
    return;
  }
  // Cuts towards zero, so a whole kind stays whole even if the save holds a fraction: 2.9 loads as
  // 2.
  value = _record.IsWhole ? std::trunc(*number) : *number;
  if (_record.Logs >= Logging::Values)
    Log::Info("Successfully loaded {} {} value: {}", _record.LogName, key, Shortest(value));
}

}  // namespace odds
