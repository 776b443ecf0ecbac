#include "run/RecordJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace odds::RecordJson::Detail {
namespace {

// Far beyond any record, and far short of what would overflow the stack.
constexpr int kDeepestNesting = 32;
constexpr int kIndent = 4;
constexpr float kLargestFloat = std::numeric_limits<float>::max();

// Looked for before parsing, since the parser's own hook for it would make a long list take quadratic time.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool isInText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = text[i];
    if (isInText) {
      if (next == '\\') ++i;
      isInText = next != '"';
    } else if (next == '"') {
      isInText = true;
    } else if (next == '[' || next == '{') {
      if (++depth > kDeepestNesting) throw std::runtime_error("The file is nested too deeply.");
    } else if (next == ']' || next == '}') {
      --depth;
    }
  }
}

}  // namespace

Json Parse(std::string_view text) {
  CheckNesting(text);
  return Json::parse(text);
}

std::string Print(const Json& json) { return json.dump(kIndent, ' ', false, Json::error_handler_t::replace); }

// JSON has no infinity. Going through the digits keeps 1.1 from being written as 1.100000023841858.
Json EncodeFloat(float value) {
  const float finite = std::isnan(value) ? 0 : std::clamp(value, -kLargestFloat, kLargestFloat);
  const std::string digits = fmt::format("{}", finite);
  double wide = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  return wide;
}

float DecodeFloat(const Json& json, std::string_view name) {
  Expect(json.is_number(), name, "a number");
  return static_cast<float>(std::clamp<double>(json.get<double>(), -kLargestFloat, kLargestFloat));
}

void Expect(bool holds, std::string_view name, std::string_view kind) {
  if (!holds) throw std::runtime_error(fmt::format("{} is not {}.", name, kind));
}

}  // namespace odds::RecordJson::Detail
