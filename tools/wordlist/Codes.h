// The parts of speech and tags that a word list line can carry, held as a set of bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace odds::wordlist {

using Codes = std::uint16_t;

inline constexpr Codes kNoun = 1 << 0;
inline constexpr Codes kVerb = 1 << 1;
inline constexpr Codes kAdjective = 1 << 2;
inline constexpr Codes kAdverb = 1 << 3;
inline constexpr Codes kPreposition = 1 << 4;
inline constexpr Codes kPronoun = 1 << 5;
inline constexpr Codes kDeterminer = 1 << 6;
inline constexpr Codes kConjunction = 1 << 7;
inline constexpr Codes kInterjection = 1 << 8;

inline constexpr Codes kSlang = 1 << 9;
inline constexpr Codes kVulgar = 1 << 10;
inline constexpr Codes kInternet = 1 << 11;
inline constexpr Codes kAbbreviation = 1 << 12;

inline constexpr Codes kTags = kSlang | kVulgar | kInternet | kAbbreviation;
inline constexpr Codes kPartsOfSpeech = kSlang - 1;

std::optional<Codes> CodeNamed(std::string_view name);

// As the game reads them: "noun,verb".
std::string NamesOf(Codes codes);

}  // namespace odds::wordlist
