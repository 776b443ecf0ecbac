/*
 * Reads two word files into a map of additions with their codes and a set of removals. Both go
 * through the same comment stripping and Expand, so the slash shorthand works in either. Headings
 * count only in the additions, where each one applies to the lines below it until the next.
 */
#include "Edits.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Spelling.h"
#include "TextFile.h"
#include "words/Strings.h"

namespace odds::wordlist {
namespace {

// Without a '#', find gives npos and substr keeps the whole line.
std::string_view WithoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

Codes ReadHeading(std::string_view line) {
  Codes codes = 0;
  for (std::string_view name : Strings::Tokens(line, "[] ")) {
    const std::optional<Codes> code = CodeNamed(name);
    if (!code) throw std::runtime_error(fmt::format("unknown code in heading {}", line));
    codes |= *code;
  }
  return codes;
}

// "vlog/s/ged" is vlog, vlogs and vlogged.
Words Expand(std::string_view token) {
  Words words;
  for (std::string_view piece : Strings::Split(token, "/")) {
    if (!IsPlainWord(piece)) throw std::runtime_error(fmt::format("not a word: {}", token));
    // Each ending is joined to the first piece, not to the form before it.
    words.push_back(words.empty() ? std::string(piece) : words.front() + std::string(piece));
  }
  return words;
}

std::map<std::string, Codes> ReadAdditions(const std::string& text) {
  std::map<std::string, Codes> additions;
  Codes heading = 0;
  for (std::string_view line : Strings::Lines(text)) {
    if (line.starts_with('[')) {
      // Replaces the previous heading instead of adding to it.
      heading = ReadHeading(WithoutComment(line));
      continue;
    }
    for (std::string_view token : Strings::Tokens(WithoutComment(line))) {
      const Words words = Expand(token);
      additions[words.front()] |= heading;
      // Inflected forms take only the tags. Under "[verb slang]", "vlog/s" makes vlog a slang
      // verb, while vlogs is just slang. A form without tags still gets its entry, with no codes.
      for (const std::string& form : words) additions[form] |= heading & kTags;
    }
  }
  return additions;
}

std::set<std::string> ReadRemovals(const std::string& text) {
  std::set<std::string> removals;
  for (std::string_view line : Strings::Lines(text)) {
    for (std::string_view token : Strings::Tokens(WithoutComment(line))) {
      for (const std::string& word : Expand(token)) removals.insert(word);
    }
  }
  return removals;
}

}  // namespace

Edits ReadEdits(const std::filesystem::path& folder) {
  return {ReadAdditions(ReadTextFile(folder / "additions.txt")),
          ReadRemovals(ReadTextFile(folder / "removals.txt"))};
}

}  // namespace odds::wordlist
