/*
 * Checks that text is handled by whole UTF-8 characters, not bytes, when diacritics are removed
 * and word endings compared.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "words/Strings.h"
#include "words/WordHelpers.h"

namespace odds {
namespace {

TEST(Strings, RemovesDiacriticsAndLeavesTheRestAlone) {
  // One character may become several, as Щ becomes Shch, while ъ and 語 stay. The last case is
  // broken UTF-8, which must come back byte for byte.
  const std::pair<std::string_view, std::string_view> cases[] = {{"Ärger", "Aerger"},
                                                                 {"café", "cafe"},
                                                                 {"Việt", "Viet"},
                                                                 {"Щука", "Shchuka"},
                                                                 {"объект", "obъekt"},
                                                                 {"語 🎲", "語 🎲"},
                                                                 {"\xC3x\xA9\xE1\xBB", "\xC3x\xA9\xE1\xBB"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(Strings::RemoveDiacritics(text), plain);
  // The overload for one character can return only one, so ß gives a single s.
  EXPECT_EQ(Strings::RemoveDiacritics(U'ß'), U's');
  EXPECT_EQ(Strings::RemoveDiacritics(U'ъ'), U'ъ');
}

TEST(WordHelpers, EndsWithAnyComparesTheWholeLastCharacter) {
  // One match among the characters is enough, and case counts: ж does not match Ж. An empty word
  // or an empty set never matches.
  const std::tuple<std::string_view, std::string_view, bool> cases[] = {
      {"cats", "xs", true}, {"cats", "cat", false}, {"cats", "", false},  {"", "s", false},
      {"café", "xé", true}, {"café", "e", false},   {"café", "©", false},  // é and © share their last byte
      {"ёж", "Жж", true},   {"ёж", "Ж", false},     {"cat", "語t", true},
  };
  for (const auto& [word, characters, ends] : cases)
    EXPECT_EQ(WordHelpers::EndsWithAny(word, characters), ends) << word << " " << characters;
}

}  // namespace
}  // namespace odds
