/*
 * Checks how a label formats numbers and plays its writing effects. A test sets a text, and Watch
 * then steps 120 frames and notes each change, so one list shows both the stages of an effect and
 * the text it ends on.
 */
#include <gmock/gmock.h>

#include "BareTable.h"
#include "presentation/Juice/FancyText.h"
#include "scenes/NotecardKit.h"

namespace odds {

namespace {

using testing::ElementsAre;

class FancyTextTest : public BareTable {
 protected:
  // Each different text that the label goes through in the next two seconds.
  std::vector<std::string> Watch() {
    // The text already showing is the first entry, so an effect of fifty steps gives fifty-one.
    std::vector<std::string> seen{Fancy.String()};
    for (int frame = 0; frame < 120; ++frame) {
      Player.Step();
      if (Fancy.String() != seen.back()) seen.push_back(Fancy.String());
    }
    return seen;
  }

  FancyText& Fancy = AddFancyText(Scene::Create("Label").Add<Label>());
};

TEST_F(FancyTextTest, ShowsNumbersWholeAndGroupedAndOtherTextsAsTheyAre) {
  // Numbers are rounded before they are grouped: 12.6 becomes 13, and -0.2 becomes 0 without a
  // minus sign.
  for (const auto& [text, shown] : {std::pair{"12.6", "13"},
                                    {"1250", "1,250"},
                                    {"-1250", "-1,250"},
                                    {"-0.2", "0"},
                                    {"Boss disabled!", "Boss disabled!"},
                                    {"", ""}}) {
    Fancy.SetText(text);
    EXPECT_EQ(Fancy.String(), shown);
  }
  // A text that is no number cannot be counted, so it appears at once and Watch sees no change.
  Fancy.SetText("abc", TextEffect::CountUp);
  EXPECT_THAT(Watch(), ElementsAre("abc"));
}

TEST_F(FancyTextTest, CountsUpInFiftyStepsFromWhatItShows) {
  Fancy.SetText("1000");
  Fancy.SetText("1,250", TextEffect::CountUp);
  const auto seen = Watch();
  ASSERT_EQ(seen.size(), 51u);
  // The gap of 250 over fifty steps is 5 a step, so the first change shows 1,005.
  EXPECT_EQ(seen[1], "1,005");
  EXPECT_EQ(seen.back(), "1,250");
}

TEST_F(FancyTextTest, HugeScoresKeepEveryDigit) {
  for (const TextEffect effect : {TextEffect::None, TextEffect::CountUp}) {
    // 16777217 is the first whole number that a float cannot hold, and the second score is the
    // largest unsigned 64-bit value, which a double would round.
    Fancy.SetText("16777217", effect);
    EXPECT_EQ(Watch().back(), "16,777,217");
    Fancy.SetText("18446744073709551615", effect);
    EXPECT_EQ(Watch().back(), "18,446,744,073,709,551,615");
  }
}

TEST_F(FancyTextTest, ANewTextStopsAnyEffectThatWasStillWriting) {
  using enum FancyText::TextEffect;
  for (const TextEffect first : {WriteIn, WriteInWord, CountUp}) {
    for (const TextEffect second : {None, WriteIn, WriteInWord, CountUp}) {
      Fancy.SetText(first == CountUp ? "999" : "a b c d e", first);
      Player.Wait(0.1f);
      Fancy.SetText("0", second);
      // Writing by words leaves a space after each word, hence "0 " for that effect alone. Any
      // other ending would mean that the first effect was still writing.
      EXPECT_EQ(Watch().back(), second == WriteInWord ? "0 " : "0");
    }
  }
}

TEST_F(FancyTextTest, WritesWholeCharactersTagsAndWords) {
  Fancy.SetText("é<b>x</b>", TextEffect::WriteIn);
  // The two bytes of é arrive together, and the opening tag comes with the x it encloses, so no
  // half character or half tag is ever shown.
  EXPECT_THAT(Watch(), ElementsAre("", "é", "é<b>x", "é<b>x</b>"));
  Fancy.SetText("odds  words", TextEffect::WriteInWord);
  // The second of two spaces counts as an empty word and takes a step of its own.
  EXPECT_THAT(Watch(), ElementsAre("", "odds ", "odds  ", "odds  words "));
}

}  // namespace

}  // namespace odds
