/*
 * Formats numbers through one unsigned grouping routine, and parses text strictly: anything that
 * is not wholly one finite number gives nullopt.
 */
#include "engine/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace odds {

std::string Grouped(uint64_t value) { return fmt::format("{}", fmt::group_digits(value)); }

std::string Grouped(int value) {
  // The lowest int has no positive counterpart in int, so the magnitude is taken as a long long.
  return (value < 0 ? "-" : "") + Grouped(static_cast<uint64_t>(std::llabs(value)));
}

std::string Currency(int value) { return Grouped(value).insert(value < 0 ? 1 : 0, "$"); }

std::string Shortest(float value) { return fmt::format("{}", value); }

std::optional<long double> ParseNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || text[first] == ',') return std::nullopt;
  std::string digits(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
  // from_chars takes a minus but no plus; "+-5" keeps its plus and so fails.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  std::erase(digits, ',');

  long double value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace odds
