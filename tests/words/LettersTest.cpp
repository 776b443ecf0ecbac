/*
 * Checks how Letters sorts characters into vowels, consonants and disabled letters. Its state is
 * static, so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "words/Letters.h"

namespace odds {
namespace {

class LettersTest : public testing::Test {
  void SetUp() override { Letters::ResetCompletely(); }
  void TearDown() override { Letters::ResetCompletely(); }
};

std::string Those(bool (*holds)(char)) {
  std::string letters;
  std::ranges::copy_if(std::string_view("aeiyzA "), std::back_inserter(letters), holds);
  return letters;
}

TEST_F(LettersTest, NoLetterIsAConsonantWhileAllAreVowels) {
  Letters::VOWELS = Letters::ALL_LETTERS;
  // Consonants follow the current vowels, so y and z stop being consonants here. Capital A and the
  // space are neither.
  EXPECT_EQ(Those(Letters::IsVowel), "aeiyz");
  EXPECT_EQ(Those(Letters::IsConsonant), "");

  Letters::ResetCompletely();
  EXPECT_EQ(Those(Letters::IsVowel), "aei");
  EXPECT_EQ(Those(Letters::IsConsonant), "yz");
}

TEST_F(LettersTest, DisabledLettersAddUpUntilReset) {
  // The empty string neither adds nor clears anything, and the second e does no harm.
  for (auto letters : {"ae", "", "ez"}) Letters::SetDisabledLetters(letters);
  EXPECT_EQ(Those(Letters::IsDisabled), "aez");
  Letters::ResetCompletely();
  EXPECT_EQ(Those(Letters::IsDisabled), "");
}

}  // namespace
}  // namespace odds
