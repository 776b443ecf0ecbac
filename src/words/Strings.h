// Text utilities: cutting text into pieces, and turning accented Latin, Greek and Cyrillic letters
// into plain Latin ones. Text is UTF-8.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace odds::Strings {

// Cuts the text at each of the separators and visits every piece, the empty ones too.
template <class Visitor>
void ForEachPiece(std::string_view text, std::string_view separators, Visitor&& visit) {
  for (auto start = text.begin();;) {
    const auto cut = std::find_first_of(start, text.end(), separators.begin(), separators.end());
    visit(std::string_view(start, cut));
    if (cut == text.end()) return;
    start = cut + 1;
  }
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
// The pieces that are not empty.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators = " \t");
// The lines that are not empty, whichever of CR, LF and CR LF ends them.
std::vector<std::string_view> Lines(std::string_view text);

std::string_view Trim(std::string_view text);
// These change A to Z only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The first letter of the character's plain spelling, or the character itself if it has none.
char32_t RemoveDiacritics(char32_t c);
// "Ärger" becomes "Aerger". Characters without a plain spelling stay as they are.
std::string RemoveDiacritics(std::string_view text);

}  // namespace odds::Strings
