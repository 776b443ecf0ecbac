// The language of `drive`: one command a line, names with spaces in double quotes, # before a comment.
#pragma once

#include <charconv>
#include <iosfwd>
#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace odds {

// A line that fails ends the script with a DriveError that names it.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

template <class Number>
Number NumberIn(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) throw DriveError('"' + std::string(text) + "\" is not a number");
  return number;
}

// "1280x720"
inline Vec2 SizeIn(std::string_view text) {
  const size_t cross = text.find('x');
  const Vec2 size(NumberIn<uint16_t>(text.substr(0, cross)),
                  cross == std::string_view::npos ? 0 : NumberIn<uint16_t>(text.substr(cross + 1)));
  if (size.x == 0 || size.y == 0) throw DriveError('"' + std::string(text) + "\" is not a size like 1280x720");
  return size;
}

}  // namespace odds
