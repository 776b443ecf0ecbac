/*
 * Translates between sets of bits and their names through one table, which serves both directions.
 * Names must match exactly, including the capital in "Internet".
 */
#include "Codes.h"

#include <utility>

namespace odds::wordlist {
namespace {

constexpr std::pair<Codes, std::string_view> kNames[] = {
    {kNoun, "noun"},
    {kVerb, "verb"},
    {kAdjective, "adj"},
    {kAdverb, "adv"},
    {kPreposition, "prep"},
    {kPronoun, "pron"},
    {kDeterminer, "det"},
    {kConjunction, "conj"},
    {kInterjection, "interj"},
    {kSlang, "slang"},
    {kVulgar, "vulgar"},
    {kInternet, "Internet"},
    {kAbbreviation, "abbreviation"},
};

}  // namespace

std::optional<Codes> CodeNamed(std::string_view name) {
  for (const auto& [code, codeName] : kNames) {
    if (codeName == name) return code;
  }
  return std::nullopt;
}

// Names come in table order, whatever order the bits were set in; no bits give an empty string.
std::string NamesOf(Codes codes) {
  std::string names;
  for (const auto& [code, name] : kNames) {
    if ((codes & code) == 0) continue;
    if (!names.empty()) names += ',';
    names += name;
  }
  return names;
}

}  // namespace odds::wordlist
