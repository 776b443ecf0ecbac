// Checks the word lists as they were built.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "words/Letters.h"
#include "words/Lexicon.h"
#include "words/Strings.h"

namespace odds {
namespace {

const std::filesystem::path kAssets = ODDS_ASSET_DIR;

std::string ReadAsset(const std::string& name) { return Files::Read(kAssets / name); }

Lexicon LoadLists() { return {ReadAsset("advanced-dictionary.txt"), ReadAsset("dictionary.txt")}; }

// Loaded on first use and then shared, because the tests only read it and the lists are large.
const Lexicon& Lists() {
  static const Lexicon lexicon = LoadLists();
  return lexicon;
}

bool HasPartOfSpeech(const Definition& entry) { return !entry.pos.Contains(""); }

// The words that are unlisted, or whose answer to "does this field hold the code?" is not `expected`.
std::string Exceptions(std::string_view words, CodeList Definition::*field, std::string_view code,
                       bool expected) {
  std::string exceptions;
  for (std::string_view word : Strings::Tokens(words)) {
    // Null for a word that is not listed, so it is tested before the field is read. Such a word
    // counts as an exception whichever answer is expected, and a misspelt word in a test's table
    // cannot pass unnoticed.
    const Definition* entry = Lists().Find(word);
    if (!entry || (entry->*field).Contains(code) != expected) exceptions += std::string(word) + ' ';
  }
  // The words themselves, each followed by a space, so that a failed comparison names them: of
  // "cat the", tested for a code that only "cat" has, "the " comes back.
  return exceptions;
}

// With and Without are lists of words separated by spaces; the first must carry the code and the
// second must not.
struct Labelling {
  std::string_view Code, With, Without;
};

// The pointer to member chooses the field, so parts of speech and tags go through the same check.
void ExpectLabels(CodeList Definition::*field, std::initializer_list<Labelling> table) {
  for (const auto& [code, with, without] : table) {
    EXPECT_EQ(Exceptions(with, field, code, true), "") << "should be " << code;
    EXPECT_EQ(Exceptions(without, field, code, false), "") << "should not be " << code;
  }
}

TEST(WordList, LoadsCleanlyIsSortedAndCanBeSpelledWithTiles) {
  // Has to exist before the lists are loaded. They are loaded afresh here, because the shared copy
  // may have been read earlier, when nothing captured its warnings.
  const Log::Capture log(Log::Severity::Warning);
  const Lexicon lexicon = LoadLists();
  EXPECT_EQ(log.Lines, std::vector<std::string>{});

  const std::vector<Definition>& entries = lexicon.WordTrie().Values();
  EXPECT_TRUE(std::ranges::is_sorted(entries, {}, &Definition::word));
  for (const Definition& entry : entries) {
    // An assertion instead of an expectation, so that a badly built list stops at its first wrong
    // entry and does not report thousands.
    ASSERT_LE(entry.word.size(), 8u) << entry.word;
    ASSERT_EQ(entry.word.find_first_not_of(Letters::ALL_LETTERS), std::string::npos) << entry.word;
  }
}

TEST(WordList, IsLargeAndWellLabelled) {
  const std::vector<Definition>& entries = Lists().WordTrie().Values();
  EXPECT_GE(entries.size(), 100'000u);
  EXPECT_GE(std::ranges::count_if(entries, HasPartOfSpeech), 0.70 * entries.size());

  // Kept in a variable of its own, because the lines below are views into this text.
  const std::string basicList = ReadAsset("dictionary.txt");
  const std::vector<std::string_view> everyday = Strings::Lines(basicList);
  ASSERT_GE(everyday.size(), 20'000u);
  int labelled = 0;
  for (std::string_view word : everyday) {
    // Must stop the test on failure, since the next step dereferences what Find returns for the
    // same word.
    ASSERT_TRUE(Lists().IsValidWord(word)) << word;
    labelled += HasPartOfSpeech(*Lists().Find(word));
  }
  // Of 20,000 everyday words, 19,900 have to be labelled, which is far stricter than the 70
  // percent asked of the whole list.
  EXPECT_GE(labelled, 0.995 * everyday.size());
}

TEST(WordList, AcceptsWhatPlayersTry) {
  for (auto word : Strings::Tokens("a i o ok ew qi za xi mix cafe colour color donut realise loch app wifi zen "
                                   "less as is us spice japes raccoon crwth vlogged")) {
    EXPECT_TRUE(Lists().IsValidWord(word)) << word;
  }
}

TEST(WordList, LeavesOutNamesSlursNumeralsUnitsAndLetters) {
  for (auto word : Strings::Tokens("london spain james einstein wop wops dagoes gypped jewed darkies squaws "
                                   "ii iv xl lx kg km kb mph b e x bs es xs")) {
    EXPECT_FALSE(Lists().IsValidWord(word)) << word;
  }
}

TEST(WordList, TracesInflectionsWithoutBeingFooled) {
  // Many words on the right only look like an inflection or share an ending: "news" is no form of
  // a verb "new", "owner" is no comparative, and "family" is no adverb for all its "ly".
  ExpectLabels(&Definition::pos,
               {{"noun", "cat cats boxes cities geese firemen memes", "his was is has a at he its went"},
                {"verb", "run runs ran hopped hoping tried dying was might texted", "news thing his"},
                {"adj", "big bigger biggest happier worse", "owner forest cat"},
                {"adv", "quickly happily very not", "family"},
                {"prep", "of in at with under during", "cat the"},
                {"pron", "he his them who i", "hi"},
                {"det", "a an the", "at"}});
}

TEST(WordList, TagsWhatAPlayerWouldTag) {
  // The words on the right are mostly ordinary ones with a slangy or coarse side sense, or
  // look-alikes of tagged words; a tag on them would mislabel their everyday use.
  ExpectLabels(&Definition::tags,
               {{"slang", "dude dudes gonna yeet nerdier", "cat bread legs surely grass mafia"},
                {"vulgar", "crap shits arse", "bull screw tool dirt cocked"},
                {"Internet", "lol brb meme memes selfie blogged", "net mouse"},
                {"abbreviation", "lol tv lab labs info", "cat vetted"}});
}

TEST(WordList, ShipsWithTheNoticesOfItsSources) {
  for (std::string source : {"scowl", "wordnet-base", "dict-gcide"}) {
    EXPECT_NE(ReadAsset("Notices/" + source + ".txt"), "") << source;
  }
}

}  // namespace
}  // namespace odds
