// Reads UTF-8 text one character at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace odds::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty. A broken one reads as kReplacement, and costs none of
// the characters after it.
constexpr char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace odds::Utf8
