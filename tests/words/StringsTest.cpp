#include <gtest/gtest.h>

#include "words/Strings.h"
#include "words/WordHelpers.h"

namespace odds {
namespace {

TEST(Strings, RemovesDiacriticsAndLeavesTheRestAlone) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"Ärger", "Aerger"},
                                                                 {"café", "cafe"},
                                                                 {"Việt", "Viet"},
                                                                 {"Щука", "Shchuka"},
                                                                 {"объект", "obъekt"},
                                                                 {"語 🎲", "語 🎲"},
                                                                 {"\xC3x\xA9\xE1\xBB", "\xC3x\xA9\xE1\xBB"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(Strings::RemoveDiacritics(text), plain);
  EXPECT_EQ(Strings::RemoveDiacritics(U'ß'), U's');
  EXPECT_EQ(Strings::RemoveDiacritics(U'ъ'), U'ъ');
}

TEST(WordHelpers, EndsWithAnyLooksAtTheLastLetterOnly) {
  EXPECT_TRUE(WordHelpers::EndsWithAny("cats", "xs"));
  EXPECT_FALSE(WordHelpers::EndsWithAny("cats", "cat"));
  EXPECT_FALSE(WordHelpers::EndsWithAny("cats", ""));
  EXPECT_FALSE(WordHelpers::EndsWithAny("", "s"));
}

}  // namespace
}  // namespace odds
