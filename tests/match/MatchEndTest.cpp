/*
 * Plays matches to their end and checks what a win pays and which screen follows. The first suite
 * repeats its two tests for each input method, with SetUp starting a run of two words a match and
 * walking to the board. The other tests start their own match and compare the reward lines, the
 * receipt and the money that finally arrives. Saved values go in through the callback given at the
 * start, because the match is built from them.
 */
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "match/RoundWinPanel.h"
#include "run/shop/ShopManager.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using testing::ElementsAre;

enum class Hands { Keyboard, Mouse, Touch };

// The enum value is the index into the array, so the names must stay in the order of the
// enumerators. GoogleTest also builds the suffix of each test name from this text.
void PrintTo(Hands hands, std::ostream* out) {
  *out << std::array{"Keyboard", "Mouse", "Touch"}[static_cast<int>(hands)];
}

class WholeMatchTest : public GameTest, public testing::WithParamInterface<Hands> {
 protected:
  void SetUp() override {
    options.Phone = GetParam() == Hands::Touch;
    StartRun([](SaveData& save) { save.MaxWords = 2; });
    Walk();
  }

  void Play(std::string_view word) {
    // Mouse and touch share PlayWord, whose score is dropped here; the keyboard types the word and
    // ends it with Return.
    if (GetParam() != Hands::Keyboard) return void(PlayWord(word));
    SetHand(word);
    game->Type(word);
    game->Press(Key::Return);
    Settle();
  }
};

TEST_P(WholeMatchTest, AWonMatchPaysOnceAndOpensTheShop) {
  const int money = Game().Money;
  EXPECT_FALSE(Match().CollectRewardsButton->Interactable);
  Play("quixotic");
  ASSERT_FALSE(Match().InMatch);
  EXPECT_EQ(Match().BoardLetters(), "");
  if (GetParam() == Hands::Keyboard) {
    game->Press(Key::Return);
  } else {
    ClickWhenReady("CollectRewardsButton");
  }
  // Return is pressed again after the rewards were taken; a second payout would break the sum
  // below.
  game->Press(Key::Return);
  // One of two words was used, so the win pays 3, plus 1 for the unused word, plus 1 for each full
  // 5 held beforehand.
  EXPECT_EQ(Game().Money, money + 3 + 1 + money / 5);
  EXPECT_TRUE(ShopManager::Instance().IsShopRound());
}

TEST_P(WholeMatchTest, ALostMatchOpensTheSummaryAndANewRun) {
  Play("a");
  EXPECT_EQ(Match().wordsRemainingText->Text, "1");
  Play("i");
  const EndRound& summary = EndRound::Instance();
  Await("the summary", [&] { return game->CanReach("RestartButton"); });
  EXPECT_EQ(summary.TitleText->Text, "Game Over");
  // Both words score (10 + 1) * 2 = 22, and on a tie the earlier one stays the best.
  EXPECT_EQ(summary.BestWordText->Text, "a");
  EXPECT_EQ(summary.BestWordPointsText->Text, "22");
  EXPECT_EQ(summary.MostPlayedWordLengthLevelText->Text, "Level 1");
  EXPECT_TRUE(summary.Rows.back()->IsActiveInScene());

  ClickWhenReady("RestartButton");
  game->Wait(1);
  EXPECT_TRUE(Walker().IsBoardInView());
}

INSTANTIATE_TEST_SUITE_P(By, WholeMatchTest, testing::Values(Hands::Keyboard, Hands::Mouse, Hands::Touch),
                         testing::PrintToStringParamName());

using MatchEndTest = GameTest;

TEST_F(MatchEndTest, EarningsCountUnusedWordsAndInterest) {
  StartMatch();
  // Amounts come as earnings, unused words, interest. The unused words keep their line at 0, while
  // interest below 1 has none. Interest is a fifth of the money, rounded down and capped: 12 gives
  // 2, and 90 gives 5 instead of 18.
  const struct {
    int Money, WordsLeft;
    std::vector<int> Amounts;
  } cases[] = {{4, 0, {3, 0}}, {-30, 1, {3, 1}}, {12, 2, {3, 2, 2}}, {90, 3, {3, 3, 5}}};
  for (const auto& [money, wordsLeft, expected] : cases) {
    Game().Money = money;
    Match().CurrentWords = Game().maxWords - wordsLeft;
    std::vector<int> amounts;
    for (const EarningLineItemData& line : Match().ComputeRoundRewards()) amounts.push_back(line.Amount);
    EXPECT_EQ(amounts, expected) << money;
  }
}

TEST_F(MatchEndTest, TheBankContractDoublesTheReceipt) {
  StartMatch([](SaveData& save) {
    save.Money = 30;
    save.MaxWords = 4;
    save.IsBankContractSigned = true;
  });
  WinMatch();
  std::vector<std::string> lines;
  // One of four words is used: 3 + 3 + 5 = 11, the contract adds another 11, and 30 + 22 = 52.
  for (const EarningLineItem* line : RoundWinPanel::Instance().LineItems) {
    lines.push_back(line->NameLabel->Text + " " + line->AmountLabel->Text);
  }
  EXPECT_THAT(lines, ElementsAre("Earnings $3", "Unused Words $3", "Interest $5", "Contract Payout $11"));
  EXPECT_EQ(RoundWinPanel::Instance().CompleteButtonText->Text, "Collect $22");
  Collect();
  EXPECT_EQ(Game().Money, 52);
}

TEST_F(MatchEndTest, KeysDoNothingUnderTheSummary) {
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
  Walk();
  WinMatch();
  Await("the summary", [&] { return game->CanReach("RestartButton"); });
  EXPECT_EQ(EndRound::Instance().TitleText->Text, "You Win!");
  // The last row belongs to a lost run, where the earlier test finds it shown.
  EXPECT_FALSE(EndRound::Instance().Rows.back()->IsActiveInScene());

  const int words = Match().CurrentWords;
  game->Type("at");
  game->Press(Key::Return);
  game->Press(Key::BackQuote);
  game->Wait(3);
  EXPECT_EQ(Match().BoardLetters(), "");
  EXPECT_EQ(Match().CurrentWords, words);
}

}  // namespace
}  // namespace odds
