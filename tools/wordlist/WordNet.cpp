#include "WordNet.h"

#include <algorithm>
#include <span>

#include "Spelling.h"
#include "TextFile.h"
#include "words/Strings.h"

namespace odds::wordlist {
namespace {

// The senses "colloquialism" and "slang", which other senses point at to declare their usage.
constexpr std::string_view kSlangUsages[] = {"07075172", "07157273"};

int ParseHex(std::string_view digits) { return std::stoi(std::string(digits), nullptr, 16); }

// A pointer is four fields: kind, target, the target's part of speech, and which words it joins.
bool IsSlang(std::span<const std::string_view> pointers, int wordNumber) {
  for (; pointers.size() >= 4; pointers = pointers.subspan(4)) {
    if (pointers[0] != ";u" || std::ranges::count(kSlangUsages, pointers[1]) == 0) continue;
    const int source = ParseHex(pointers[3].substr(0, 2));
    if (source == 0 || source == wordNumber) return true;
  }
  return false;
}

// A line is one sense: three fields, a count of words, two fields for each, a count of pointers,
// the pointers, and a gloss after a bar.
void ReadSense(Reference& wordNet, std::string_view line, Codes part) {
  const std::vector<std::string_view> fields = Strings::Tokens(line.substr(0, line.find('|')));
  const int wordCount = ParseHex(fields.at(3));
  const auto pointers = std::span(fields).subspan(5 + 2 * wordCount);
  for (int number = 1; number <= wordCount; ++number) {
    const std::string_view field = fields.at(2 + 2 * number);
    const std::string_view word = field.substr(0, field.find('('));
    if (!IsPlainWord(word)) continue;
    Reference::Headword& headword = wordNet.Headwords[std::string(word)];
    headword.Parts |= part;
    headword.AlwaysSlang &= IsSlang(pointers, number);
  }
}

// A line is a form followed by its stems. A word given as its own stem only looks inflected.
void ReadException(Reference& wordNet, std::string_view line, Codes part) {
  const std::vector<std::string_view> words = Strings::Tokens(line);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == words[0]) continue;
    wordNet.IrregularForms.push_back({std::string(words[0]), std::string(words[i]), part});
  }
}

}  // namespace

Reference ReadWordNet(const std::filesystem::path& folder) {
  Reference wordNet;
  for (Codes part : {kNoun, kVerb, kAdjective, kAdverb}) {
    const std::string senses = ReadTextFile(folder / ("data." + NamesOf(part)));
    for (std::string_view line : Strings::Lines(senses)) {
      const bool isLicence = line.starts_with(' ');
      if (!isLicence) ReadSense(wordNet, line, part);
    }
    const std::string exceptions = ReadTextFile(folder / (NamesOf(part) + ".exc"));
    for (std::string_view line : Strings::Lines(exceptions)) ReadException(wordNet, line, part);
  }
  return wordNet;
}

}  // namespace odds::wordlist
