// Reads recipe files: lines of a keyword, plain words and name=value settings. The language is
// described in assets/Sounds/README.md.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace odds {

// A number, or a span to pick one from.
struct Range {
  double Low = 0;
  double High = 0;
};

// A setting that a keyword understands, and the values that make sense for it.
struct Setting {
  std::string_view Name;
  double Min;
  double Max;
};

class RecipeLine {
 public:
  RecipeLine(std::string place, const std::string& text);

  // Throws an error that names this line's file and number.
  [[noreturn]] void Fail(std::string_view problem) const;
  // Fails on a setting that is not listed or is out of its bounds.
  void Allow(std::initializer_list<Setting> allowed) const;

  // The first word after the keyword.
  const std::string& Name() const;
  // A number, or a note name ("F#4") as its frequency.
  double Parse(std::string_view text) const;
  // A setting without a fallback is required.
  double Number(const std::string& name, std::optional<double> fallback = {}) const;
  // Also accepts "low..high", and "a|b|c" from which `variant` chooses.
  Range Span(const std::string& name, int variant, std::optional<double> fallback = {}) const;

  std::string Keyword;
  std::vector<std::string> Words;

 private:
  Range ParseRange(std::string_view text) const;

  std::string _place;
  std::map<std::string, std::string> _settings;
};

using Recipe = std::vector<RecipeLine>;

// The file's lines without blanks and comments; there is at least one.
Recipe ReadRecipe(const std::filesystem::path& file);

// Finds something that `line` refers to by name.
template <typename T>
const T& LookUp(const std::map<std::string, T>& known, const std::string& name, const RecipeLine& line) {
  const auto found = known.find(name);
  if (found == known.end()) line.Fail("'" + name + "' has not been defined");
  return found->second;
}

}  // namespace odds
