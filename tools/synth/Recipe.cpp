/*
 * Splits each recipe line into a keyword, plain words and settings, and keeps the values as text
 * until a caller asks for them. ReadRecipe numbers the lines and drops those without a keyword.
 * Allow checks names and bounds; Number and Span convert without checking bounds, so Allow has to
 * run first. Errors in a line end in Fail, which throws with the place given to the constructor.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace odds {
namespace {

// Text that is not a note gives nothing rather than an error, so that Parse can go on to read it
// as a number.
std::optional<double> NoteFrequency(std::string_view note) {
  // The position of a letter is its distance from C in semitones; the gaps stand for the sharps.
  constexpr std::string_view kSemitones = "C D EF G A B";
  if (note.size() < 2 || note.size() > 3 || note.back() < '0' || note.back() > '9') return {};
  const std::size_t step = kSemitones.find(note.front());
  if (step == std::string_view::npos) return {};

  // Counts semitones from A4: F#4 is 5 - 9 + 0 = -4, then +1 for the sharp, so -3 and about 370
  // Hz.
  int aboveA4 = static_cast<int>(step) - 9 + 12 * (note.back() - '4');
  if (note.size() == 3) {
    if (note[1] != '#' && note[1] != 'b') return {};
    aboveA4 += note[1] == '#' ? 1 : -1;
  }
  return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<std::string> Alternatives(const std::string& value) {
  std::vector<std::string> alternatives;
  // The added bar gives an empty value one empty alternative, so the list always has an entry and
  // Span can take a remainder by its size.
  std::istringstream stream(value + '|');
  for (std::string alternative; std::getline(stream, alternative, '|');) alternatives.push_back(alternative);
  return alternatives;
}

}  // namespace

// A '#' opens a comment only at the start of a word, which leaves F#4 intact. A setting given
// twice keeps its last value.
RecipeLine::RecipeLine(std::string place, const std::string& text) : _place(std::move(place)) {
  std::istringstream stream(text);
  for (std::string word; stream >> word && !word.starts_with('#');) {
    const std::size_t equals = word.find('=');
    if (Keyword.empty()) {
      Keyword = word;
    } else if (equals == std::string::npos) {
      Words.push_back(word);
    } else {
      _settings[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
}

void RecipeLine::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", _place, problem));
}

void RecipeLine::Allow(std::initializer_list<Setting> allowed) const {
  for (const auto& [name, value] : _settings) {
    const auto setting = std::ranges::find(allowed, name, &Setting::Name);
    if (setting == allowed.end()) Fail(fmt::format("'{}' has no setting '{}'", Keyword, name));
    // Every alternative is parsed here, so a bad one fails even if no variant ever picks it.
    for (const std::string& alternative : Alternatives(value)) {
      const Range range = ParseRange(alternative);
      if (range.Low < setting->Min || range.High > setting->Max) {
        Fail(fmt::format("'{}' must lie between {} and {}", name, setting->Min, setting->Max));
      }
    }
  }
}

const std::string& RecipeLine::Name() const {
  if (Words.empty()) Fail(fmt::format("'{}' needs a name", Keyword));
  return Words.front();
}

double RecipeLine::Parse(std::string_view text) const {
  if (const auto frequency = NoteFrequency(text)) return *frequency;
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // from_chars stops at the first character it cannot use and accepts "inf" and "nan", hence the
  // checks on the end and for a finite value.
  if (error != std::errc() || end != last || !std::isfinite(number)) {
    Fail(fmt::format("'{}' is neither a number nor a note", text));
  }
  return number;
}

double RecipeLine::Number(const std::string& name, std::optional<double> fallback) const {
  if (const auto found = _settings.find(name); found != _settings.end()) return Parse(found->second);
  if (!fallback) Fail(fmt::format("'{}' needs the setting '{}'", Keyword, name));
  return *fallback;
}

Range RecipeLine::Span(const std::string& name, int variant, std::optional<double> fallback) const {
  if (!_settings.contains(name)) {
    const double number = Number(name, fallback);
    return {number, number};
  }
  const std::vector<std::string> alternatives = Alternatives(_settings.at(name));
  // Variants beyond the list start over: with "a|b|c", variant 4 takes b.
  return ParseRange(alternatives[variant % alternatives.size()]);
}

Range RecipeLine::ParseRange(std::string_view text) const {
  const std::size_t dots = text.find("..");
  const double first = Parse(text.substr(0, dots));
  const double second = dots == std::string_view::npos ? first : Parse(text.substr(dots + 2));
  // The ends may come in either order; "5..2" becomes 2 to 5, and a lone number becomes both ends.
  return {std::min(first, second), std::max(first, second)};
}

Recipe ReadRecipe(const std::filesystem::path& file) {
  std::ifstream stream(file);
  Recipe recipe;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // Blank lines and comments are counted too, so that the number matches the one in an editor.
    RecipeLine line(fmt::format("{}:{}", file.string(), ++number), text);
    if (!line.Keyword.empty()) recipe.push_back(std::move(line));
  }
  if (recipe.empty()) throw std::runtime_error(fmt::format("{}: missing or empty", file.string()));
  return recipe;
}

}  // namespace odds
