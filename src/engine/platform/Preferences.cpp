#include "engine/platform/Preferences.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/Numbers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace odds {
namespace {

using Values = std::map<std::string, double>;

std::optional<double> ParseValue(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(static_cast<float>(value))) return std::nullopt;
  return value;
}

// Every line is KEY=NUMBER. The file is ours, so a line that is not is skipped, and the others still count.
// Null when there are lines but none of them can be read.
std::optional<Values> Parse(std::string_view text) {
  Values values;
  int number = 0;
  bool isBlank = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    isBlank = false;
    const size_t equals = line.rfind('=');
    const std::optional<double> value =
        equals == std::string_view::npos ? std::nullopt : ParseValue(line.substr(equals + 1));
    if (!value || equals == 0) {
      Log::Warning("Line {} of the settings is not a setting; it is skipped", number);
      continue;
    }
    values[std::string(line.substr(0, equals))] = *value;
  }
  if (!isBlank && values.empty()) return std::nullopt;
  return values;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  if (!Files::Exists(_file)) return;
  try {
    std::optional<Values> values = Parse(Files::Read(_file));
    if (!values) throw std::runtime_error("No line is a setting");
    _values = std::move(*values);
  } catch (const std::runtime_error& failure) {
    Log::Warning("The settings cannot be read: {}", failure.what());
    Files::SetAside(_file);
  }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : Saturate<int>(found->second);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : static_cast<float>(found->second);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
  if (std::isfinite(value)) Set(key, value);
}

void Preferences::Set(const std::string& key, double value) {
  const auto [entry, isNew] = _values.try_emplace(key, value);
  _changed |= isNew || entry->second != value;
  entry->second = value;
}

void Preferences::Save() {
  if (!_changed) return;
  std::string text;
  for (const auto& [key, value] : _values) text += fmt::format("{}={}\n", key, value);
  try {
    Files::Replace(_file, text);
    _changed = false;
  } catch (const std::runtime_error& error) {
    Log::Error("The settings could not be saved: {}", error.what());
  }
}

}  // namespace odds
