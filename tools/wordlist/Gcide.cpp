#include "Gcide.h"

#include <algorithm>
#include <utility>

#include "Spelling.h"
#include "TextFile.h"
#include "words/Strings.h"

// An entry starts in the first column and goes on in indented lines:
//
//   Goose \Goose\ (g[=oo]s), n.; pl. {Geese} (g[=e]s). [OE. gos]
//      1. Any large web-footed bird ... -- {Goose"like`}, a.

namespace odds::wordlist {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

constexpr std::pair<std::string_view, Codes> kLabels[] = {
    {"n.", kNoun},
    {"v.", kVerb},
    {"imp.", kVerb},
    {"p.", kVerb},
    {"a.", kAdjective},
    {"adj.", kAdjective},
    {"adv.", kAdverb},
    {"prep.", kPreposition},
    {"pron.", kPronoun},
    {"conj.", kConjunction},
    {"interj.", kInterjection},
};

// What stands before an inflected form in braces.
constexpr std::pair<std::string_view, Codes> kFormLabels[] = {
    {"pl. {", kNoun},
    {"pl. L. {", kNoun},
    {"imp. {", kVerb},
    {"p. p. {", kVerb},
};

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != kNowhere; }

std::string_view UpTo(std::string_view text, std::string_view stops) {
  return text.substr(0, text.find_first_of(stops));
}

// Drops the marks for stress and syllables: A*ba"sic is "abasic".
std::string PlainSpelling(std::string_view marked) {
  std::string word = Strings::ToLower(Strings::Trim(marked));
  std::erase_if(word, [](char c) { return c == '*' || c == '"' || c == '`'; });
  return word;
}

// Reads the labels that follow a headword, such as "(g[=oo]s), a. & n.".
Codes ReadLabels(std::string_view text) {
  text = Strings::Trim(text);
  if (text.starts_with('(')) text.remove_prefix(std::min(text.find(')'), text.size() - 1) + 1);

  Codes parts = 0;
  for (std::string_view token : Strings::Tokens(UpTo(text, "[({;").substr(0, 40), " ,&\n")) {
    if (token == "prop.") return 0;
    if (!token.ends_with('.')) break;
    for (const auto& [label, part] : kLabels) {
      if (token == label) parts |= part;
    }
  }
  return parts;
}

void AddHeadword(Reference& gcide, const std::string& word, Codes parts, std::string_view entry) {
  if (parts == 0 || !IsPlainWord(word)) return;
  const bool hasOneSense = !Contains(entry, "\n   2. ");
  const bool isObsolete = hasOneSense && (Contains(entry, "[Obs") || Contains(entry, "[R.]"));
  Reference::Headword& headword = gcide.Headwords[word];
  (isObsolete ? headword.ObsoleteParts : headword.Parts) |= parts;
  headword.AlwaysSlang &= hasOneSense && (Contains(entry, "[Slang") || Contains(entry, "[slang"));
}

// Calls visit with the word in braces after each occurrence of the label, and the text after that.
template <class Visitor>
void ForEachBracedWord(std::string_view text, std::string_view label, Visitor&& visit) {
  for (std::size_t at = text.find(label); at != kNowhere; at = text.find(label)) {
    text.remove_prefix(at + label.size());
    const std::size_t close = text.find('}');
    if (close == kNowhere) return;
    visit(PlainSpelling(text.substr(0, close)), text.substr(close + 1));
  }
}

void ReadEntry(Reference& gcide, std::string_view entry) {
  // Spellings that share an entry stand side by side, each again between backslashes.
  const std::string_view head = entry.substr(0, entry.find('\n', entry.find('\n') + 1));
  const std::vector<std::string_view> pieces = Strings::Split(head, "\\");
  if (pieces.size() < 3) return;
  const Codes parts = ReadLabels(pieces.back());
  const std::string word = PlainSpelling(pieces.front());
  AddHeadword(gcide, word, parts, entry);
  for (std::size_t i = 3; i < pieces.size(); i += 2) {
    AddHeadword(gcide, PlainSpelling(pieces[i]), parts, entry);
  }

  for (const auto& [label, part] : kFormLabels) {
    ForEachBracedWord(head, label, [&](const std::string& form, std::string_view) {
      if (form != word) gcide.IrregularForms.push_back({form, word, part});
    });
  }
  ForEachBracedWord(entry, "-- {", [&](const std::string& derived, std::string_view labels) {
    AddHeadword(gcide, derived, ReadLabels(labels), "");
  });
}

}  // namespace

Reference ReadGcide(const std::filesystem::path& file) {
  const std::string text = ReadTextFile(file);
  Reference gcide;
  const char* start = text.data();
  for (std::string_view line : Strings::Lines(text)) {
    if (line.starts_with(' ')) continue;
    ReadEntry(gcide, {start, line.data()});
    start = line.data();
  }
  ReadEntry(gcide, start);
  return gcide;
}

}  // namespace odds::wordlist
