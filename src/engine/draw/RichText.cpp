/*
 * Reads tagged text from front to back. At each position Style either takes a whole tag and
 * updates what is open, or leaves the text alone, and then one character or byte is consumed as
 * ordinary text. Parsing and stripping share this step, so they agree on what counts as a tag.
 */
#include "engine/draw/RichText.h"

#include <charconv>

#include "engine/Utf8.h"

namespace odds::RichText {
namespace {

std::optional<Color> ParseColourTag(std::string_view tag) {
  constexpr std::string_view kOpening = "<color=#";
  if (!tag.starts_with(kOpening)) return std::nullopt;
  const std::string_view digits = tag.substr(kOpening.size(), tag.size() - kOpening.size() - 1);
  const char* end = digits.data() + digits.size();
  uint32_t value = 0;
  // The number parser stops at the first character that is no hex digit, so reaching the end
  // proves that all six are.
  if (digits.size() != 6 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  return Color::Hex(value);
}

// The tags that are open at some place in a text.
class Style {
 public:
  // Takes a tag off the front of the text, if there is one.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    // Without a closing bracket, find gives the largest size_t and adding 1 wraps to 0. The tag is
    // then empty, matches nothing, and the bracket stays as text.
    const std::string_view tag = text.substr(0, text.find('>') + 1);
    if (tag == "<b>") {
      ++_boldDepth;
    } else if (tag == "</b>") {
      // A closing tag with nothing open is still taken off the text, but the depth stays at 0, so
      // a later <b> works as usual.
      if (_boldDepth > 0) --_boldDepth;
    } else if (tag == "</color>") {
      if (!_colours.empty()) _colours.pop_back();
    } else if (const std::optional<Color> colour = ParseColourTag(tag)) {
      _colours.push_back(*colour);
    } else {
      return false;
    }
    text.remove_prefix(tag.size());
    return true;
  }

  Character Dress(char32_t code) const {
    return {code, _boldDepth > 0, _colours.empty() ? std::nullopt : std::optional(_colours.back())};
  }

 private:
  int _boldDepth = 0;
  std::vector<Color> _colours;
};

}  // namespace

std::vector<Character> Parse(std::string_view text) {
  std::vector<Character> characters;
  characters.reserve(text.size());
  for (Style style; !text.empty();) {
    if (!style.TakeTag(text)) characters.push_back(style.Dress(Utf8::TakeCharacter(text)));
  }
  return characters;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  for (Style style; !text.empty();) {
    if (style.TakeTag(text)) continue;
    // Copying single bytes is enough, as no byte inside a longer UTF-8 character equals '<'.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace odds::RichText
