// Makes the game's two word lists from SCOWL, WordNet, GCIDE and our own edits.

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <iterator>

#include "Gcide.h"
#include "TextFile.h"
#include "Vocabulary.h"
#include "WordNet.h"

namespace odds::wordlist {
namespace {

using WordList = std::vector<PlayableWord>;

// One line per word, with tabs between spelling, parts of speech and tags. The masks split Labels
// so that each kind of code stays in its own column.
std::string AdvancedList(const WordList& words) {
  std::string text;
  for (const PlayableWord& word : words) {
    text += fmt::format("{}\t{}\t{}\n", word.Word, NamesOf(word.Labels & kPartsOfSpeech),
                        NamesOf(word.Labels & kTags));
  }
  return text;
}

std::string BasicList(const WordList& words) {
  std::string text;
  for (const PlayableWord& word : words) text += word.Word + '\n';
  return text;
}

// A word counts once if it has at least one of the codes, so a noun that is also a verb adds 1 for
// kPartsOfSpeech, not 2.
std::ptrdiff_t CountWith(const WordList& words, Codes codes) {
  return std::ranges::count_if(words, [codes](const PlayableWord& word) { return (word.Labels & codes) != 0; });
}

void PrintCoverage(std::string_view title, const WordList& words) {
  // Starting from 100.0 keeps the division in floating point: 1 word of 8 gives 12.5.
  const auto percent = [&words](std::ptrdiff_t count) { return 100.0 * count / words.size(); };
  fmt::print("{} {}: {:.2f}% with a part of speech ({:.2f}% by spelling alone)\n", words.size(), title,
             percent(CountWith(words, kPartsOfSpeech)),
             percent(std::ranges::count_if(words, &PlayableWord::IsGuessed)));
}

// A word with two tags is counted under both, so the counts can add up to more than the number of
// tagged words.
void PrintTagCounts(const WordList& words) {
  fmt::print("tagged:");
  for (Codes tag : {kSlang, kVulgar, kInternet, kAbbreviation})
    fmt::print(" {} {}", CountWith(words, tag), NamesOf(tag));
  fmt::print("\n");
}

void Generate(const std::filesystem::path& share, const std::filesystem::path& edits,
              const std::filesystem::path& output) {
  // Everything is read and merged before the output folder is touched, so an exception here leaves
  // earlier lists as they were.
  const WordList words = BuildVocabulary({.Spellings = ReadScowl(share / "dict/scowl"),
                                          .WordNet = ReadWordNet(share / "wordnet"),
                                          .Gcide = ReadGcide(share / "dictd/gcide.dict.dz"),
                                          .Ours = ReadEdits(edits)});
  WordList everyday;
  // Copying in sequence keeps the alphabetical order that BuildVocabulary promises.
  std::ranges::copy_if(words, std::back_inserter(everyday), &PlayableWord::IsEveryday);

  // WriteTextFile makes no folders itself. One that already exists is no error.
  std::filesystem::create_directories(output);
  WriteTextFile(output / "advanced-dictionary.txt", AdvancedList(words));
  WriteTextFile(output / "dictionary.txt", BasicList(everyday));

  PrintCoverage("words", words);
  PrintCoverage("everyday words", everyday);
  PrintTagCounts(words);
}

}  // namespace
}  // namespace odds::wordlist

int main(int argc, char** argv) {
  // The program's own name is the first of the four. Status 2 marks wrong usage, and 1 a failed
  // run.
  if (argc != 4) {
    fmt::print(stderr, "usage: wordlist SHARE_DIR EDITS_DIR OUTPUT_DIR\n");
    return 2;
  }
  try {
    odds::wordlist::Generate(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "wordlist: {}\n", error.what());
    return 1;
  }
}
