/*
 * Loads the settings into a map when it is built, answers gets from that map, and writes the file
 * back only when Save is called after a change. Parse turns the text into values and counts what
 * it took and what it skipped, and the constructor uses the counts to choose between keeping the
 * file and setting it aside. Both setters go through Set, which marks the map as changed, and Save
 * clears the mark. A value set but not saved is lost with the object.
 */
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

using Values = std::map<std::string, Preferences::Value>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSpaces = " \t";

// Text of nothing but spaces comes out empty: the first call removes it all, and in the second
// npos + 1 wraps to 0, so nothing more is taken.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(kSpaces) + 1));
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number, so "12px" and "" are refused. The limit is that of a float,
  // since GetFloat hands the value out as one: 1e39 is finite as a double but is refused.
  if (error != std::errc{} || stop != end || !std::isfinite(static_cast<float>(value))) return std::nullopt;
  return value;
}

struct Reading {
  Values Settings;
  int Read = 0;
  int Skipped = 0;
};

// Every line is KEY=NUMBER, ended however an editor ends lines, with spaces allowed around either half. The
// file is ours, so a line that is not is skipped, and the others still count.
Reading Parse(std::string_view text) {
  Reading reading;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = Trimmed(text.substr(0, end));
    // A pair of \r\n is one ending and is removed whole. A lone \r or \n also ends a line, and
    // blank lines count neither as read nor as skipped.
    const bool isWindows = end != std::string_view::npos && text.substr(end).starts_with("\r\n");
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + (isWindows ? 2 : 1));
    if (line.empty()) continue;
    // The last equals sign divides the line, so a key may contain one: "a=b=3" sets "a=b" to 3.
    // With no sign at all the number is empty, and the line is skipped.
    const size_t equals = line.rfind('=');
    const std::string_view key = Trimmed(line.substr(0, equals));
    const std::string_view number = equals == std::string_view::npos ? "" : Trimmed(line.substr(equals + 1));
    const std::optional<double> value = ParseNumber(number);
    if (!value || key.empty()) {
      ++reading.Skipped;
      continue;
    }
    // When a key comes twice the later line wins, though both count as read.
    reading.Settings[std::string(key)] = {*value, std::string(number)};
    ++reading.Read;
  }
  return reading;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  if (!Files::Exists(_file)) return;
  try {
    Reading reading = Parse(Files::Read(_file, kLargestFile));
    _values = std::move(reading.Settings);
    if (reading.Skipped == 0) return;
    Log::Warning("{} of the {} lines of the settings are not settings, and are skipped", reading.Skipped,
                 reading.Skipped + reading.Read);
    // With 2 lines skipped and 2 read the file stays as it is; with 3 skipped and 2 read it is set
    // aside.
    if (reading.Skipped <= reading.Read) return;
  } catch (const std::runtime_error& failure) {
    Log::Warning("The settings cannot be read: {}", failure.what());
  }
  // What could be read is written afresh, so that the next launch finds a sound file.
  Files::SetAside(_file);
  // After a failed read the map is empty, so Save does nothing and no empty file takes the old
  // one's place.
  _changed = !_values.empty();
  Save();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : Saturate<int>(found->second.Number);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : static_cast<float>(found->second.Number);
}

void Preferences::SetInt(const std::string& key, int value) {
  // The key is looked for first because GetInt gives 0 for a missing one, and a first setting of 0
  // would otherwise be lost.
  if (!_values.contains(key) || GetInt(key, 0) != value)
    Set(key, {static_cast<double>(value), fmt::format("{}", value)});
}

// A float is written in the fewest digits that read back as the same float: 0.7, not 0.699999988079071.
void Preferences::SetFloat(const std::string& key, float value) {
  // Infinities and NaN are ignored, as ParseNumber would refuse them at the next launch. The
  // comparison is between floats, so 0.7 read from the file equals 0.7f although the doubles
  // differ.
  if (!std::isfinite(value) || (_values.contains(key) && GetFloat(key, 0) == value)) return;
  Set(key, {static_cast<double>(value), fmt::format("{}", value)});
}

void Preferences::Set(const std::string& key, Value value) {
  _values[key] = std::move(value);
  _changed = true;
}

void Preferences::Save() {
  if (!_changed) return;
  std::string text;
  for (const auto& [key, value] : _values) text += fmt::format("{}={}\n", key, value.Text);
  try {
    Files::Replace(_file, text);
    // Reached only when Replace has not thrown, so after a failure the next Save tries again.
    _changed = false;
  } catch (const std::runtime_error& error) {
    Log::Error("The settings could not be saved: {}", error.what());
  }
}

}  // namespace odds
