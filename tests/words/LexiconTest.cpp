/*
 * Builds small lexicons from two texts and checks what each lookup returns, and in what order. The
 * advanced list has a word, its parts of speech and its tags between tabs; it answers validity,
 * wildcard, part and tag queries. The basic list has one word a line and feeds the anagram search.
 * Spell turns results into one string, so a wrong order fails just as a wrong word does.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "words/Lexicon.h"
#include "words/OrderedMap.h"

namespace odds {
namespace {

using enum PartOfSpeech;
using Parts = std::vector<PartOfSpeech>;

std::string Spell(const std::vector<const Definition*>& entries) {
  std::string words;
  for (const Definition* entry : entries) words += (words.empty() ? "" : " ") + entry->word;
  return words;
}

// A space stands for exactly one letter, so lengths must agree. Three spaces give tab before ten
// although ten is listed first: tan opened the branch "ta" before ten opened "te", and each branch
// is finished before the next one.
TEST(Lexicon, PatternsMatchInTheOrderLettersFirstFollowedEachPrefix) {
  const Lexicon lexicon("tan\t\t\ncat\t\t\nten\t\t\nbat\t\t\ntab\t\t\ncats\t\t\n", "");
  const std::pair<std::string_view, std::string_view> cases[] = {{" at", "cat bat"},
                                                                 {"t n", "tan ten"},
                                                                 {"   ", "tan tab ten cat bat"},
                                                                 {"cat", "cat"},
                                                                 {"ca", ""},
                                                                 {"  ", ""},
                                                                 {"cats ", ""},
                                                                 {"", ""}};
  for (const auto& [pattern, words] : cases) {
    EXPECT_EQ(Spell(lexicon.FindWithWildcard(pattern)), words) << '"' << pattern << '"';
  }
}

TEST(Lexicon, OnlyExactWordsOfTheAdvancedListAreValid) {
  // The lines end in three ways, one is blank, and owl has a surplus fourth field; none of this
  // costs a word. The hen stands in the basic list alone, so it is not valid.
  const Lexicon lexicon("Cat\t\t\r\n\r\ndog\t\t\rowl\t\t\tsurplus", "hen");
  for (auto word : {"Cat", "dog", "owl"}) EXPECT_TRUE(lexicon.IsValidWord(word)) << word;
  for (auto word : {"cat", "dog ", "do", "hen", "a", ""}) EXPECT_FALSE(lexicon.IsValidWord(word)) << word;
}

TEST(Lexicon, ReadsPartsOfSpeechAndTags) {
  const Lexicon lexicon(
      "run\tnoun,verb\tslang,vulgar\n"
      "lol\tinterj\tInternet,abbreviation,internet\n"
      "off\tprep,adv,adj\t\n"
      "zzz\t\t\n",
      "");
  // Parts come first, then tags, in the order written and with duplicates kept: slang and vulgar
  // both give Slang. Case matters for tags: Internet gives Slang, while internet falls to Other.
  EXPECT_EQ(lexicon.GetPartsOfSpeech("run"), (Parts{Noun, Verb, Slang, Slang}));
  EXPECT_EQ(lexicon.GetPartsOfSpeech("lol"), (Parts{Other, Slang, Abbreviation, Other}));
  EXPECT_EQ(lexicon.GetPartsOfSpeech("off"), (Parts{Preposition, Adverb, Adjective}));
  EXPECT_EQ(lexicon.GetPartsOfSpeech("zzz"), Parts{});
  EXPECT_EQ(lexicon.GetPartsOfSpeech("unlisted"), Parts{});

  // Tries every part on HasPos, so results follow the order of this list, not of the entry. HasPos
  // is no search through GetPartsOfSpeech: run lists Slang but does not hold it, while zzz lists
  // nothing and holds Slang, Abbreviation and Other.
  const auto partsHeld = [&lexicon](std::string_view word) {
    Parts parts{Noun, Verb, Adjective, Adverb, Preposition, Slang, Abbreviation, Other};
    std::erase_if(parts, [&](PartOfSpeech part) { return !lexicon.HasPos(word, part); });
    return parts;
  };
  EXPECT_EQ(partsHeld("run"), (Parts{Noun, Verb}));
  EXPECT_EQ(partsHeld("off"), (Parts{Adjective, Adverb, Preposition}));
  EXPECT_EQ(partsHeld("lol"), Parts{});
  EXPECT_EQ(partsHeld("zzz"), (Parts{Slang, Abbreviation, Other}));
  EXPECT_EQ(partsHeld("unlisted"), Parts{});

  EXPECT_TRUE(lexicon.IsNoun("run") && !lexicon.IsAdjective("run"));
  EXPECT_TRUE(lexicon.IsAdjective("off") && !lexicon.IsNoun("off"));
  // A tag must match whole and in the same case. The last check asks for interj, which lol has as
  // a part of speech, not as a tag.
  EXPECT_TRUE(lexicon.HasTag("run", "vulgar"));
  EXPECT_TRUE(lexicon.HasTag("lol", "internet"));
  EXPECT_FALSE(lexicon.HasTag("run", "Vulgar"));
  EXPECT_FALSE(lexicon.HasTag("lol", "inter"));
  EXPECT_FALSE(lexicon.HasTag("lol", "interj"));
}

TEST(Lexicon, SkipsMalformedAndRepeatedLinesAndLoadsTheRest) {
  const Log::Capture log(Log::Severity::Warning);
  const Lexicon lexicon("cat\tnoun\t\nbroken\tnoun\n\tnoun\t\ncat\tverb\t\ndog\tnoun\t\n",
                        "tea\n TEA \na\n \neat\n");
  // The line for broken lacks its second tab and another has no word, which makes the two
  // malformed ones. The first cat wins, so its later verb is dropped. In the basic list, " TEA "
  // and the listed a bring no second entry into the results.
  EXPECT_EQ(Spell(lexicon.FindWithWildcard("   ")), "cat dog");
  EXPECT_EQ(lexicon.GetPartsOfSpeech("cat"), Parts{Noun});
  EXPECT_FALSE(lexicon.IsValidWord("broken"));
  EXPECT_EQ(Spell(lexicon.FindWords("eat")), "t e a tea eat");
  EXPECT_EQ(log.Count("malformed"), 2);
  EXPECT_EQ(log.Count("repeated"), 2);
}

TEST(Lexicon, AMissingListIsLoggedAndTheOtherStillLoads) {
  const Log::Capture log;
  const Lexicon noAdvanced(std::nullopt, "tea");
  EXPECT_EQ(Spell(noAdvanced.FindWithWildcard("   ")), "");
  EXPECT_TRUE(noAdvanced.BasicWords().contains("tea"));

  const Lexicon noBasic("tea\tnoun\t", std::nullopt);
  EXPECT_TRUE(noBasic.IsValidWord("tea"));
  // The 26 single letters are there even without a basic list.
  EXPECT_EQ(noBasic.BasicWords().size(), 26u);
  EXPECT_EQ(log.Count("Word list file not found in Resources folder."), 2);
}

// Such a list would start a game in which no word is ever valid, so the game refuses to start with it.
TEST(Lexicon, AListWithoutAWordInSmallLettersHasNoPlayableWords) {
  const Log::Capture quiet(Log::Severity::Error);
  // In turn: nothing, blank lines, no tabs, a space for a tab, capitals, a missing word, and a
  // letter outside a to z. The basic list has cat each time, which does not make up for it.
  for (const char* list : {"", "\n\n", "cat\ndog\n", "cat noun\n", "CAT\tnoun\t\nDog\tnoun\t\n", "\tnoun\t\n",
                           "caf\xc3\xa9\tnoun\t\n"}) {
    EXPECT_FALSE(Lexicon(list, "cat").HasPlayableWords()) << list;
  }
  EXPECT_FALSE(Lexicon(std::nullopt, "cat").HasPlayableWords());
  EXPECT_TRUE(Lexicon("CAT\tnoun\t\ncat\tnoun\t\n", "").HasPlayableWords());
}

TEST(Lexicon, FindsAnagramsBySpectrumThenListOrder) {
  const Lexicon lexicon("", "eat\ntea\nate\nat\ntee\n");
  // Words with the same letters stay together in list order: eat, tea, ate. The group of at comes
  // earlier although at is listed later.
  EXPECT_EQ(Spell(lexicon.FindWords("tea")), "t e a at eat tea ate");
  EXPECT_EQ(Spell(lexicon.FindWords("teee")), "t e tee");
  // The space, the capital E and the bytes of é add no letters. If E counted as a second e, tee
  // would be found too.
  EXPECT_EQ(Spell(lexicon.FindWords("te E\xC3\xA9")), "t e");
  EXPECT_TRUE(lexicon.FindWords("t").front()->IsNoun());

  const OrderedMap<std::string, Definition> map{{"ton", Definition::FromString("ton")},
                                                {"not", Definition::FromString("not")}};
  // The e of note may stay unused. Both words share one spectrum, so they keep the map's order;
  // sorted keys would put not first.
  EXPECT_EQ(Spell(DictionaryExtensions::ToSpectrumDictionary(map).FindWords("note")), "ton not");
}

TEST(Trie, TellsWordsFromPrefixesAndReplacesValues) {
  Trie<int> trie;
  trie.Add("tent", 1);
  trie.Add("ten", 2);
  trie.Add("tent", 3);
  // Replacing the value of tent keeps its place, so 3 comes before the 2 of its own prefix ten.
  EXPECT_EQ(trie.Values(), (std::vector{3, 2}));
  EXPECT_EQ(*trie.Search("ten"), 2);
  EXPECT_EQ(trie.Search("te"), nullptr);
  EXPECT_TRUE(trie.AnyStartWith("te") && trie.AnyStartWith(""));
  EXPECT_FALSE(trie.AnyStartWith("tents"));
}

}  // namespace
}  // namespace odds
