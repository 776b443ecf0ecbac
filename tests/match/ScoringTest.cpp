/*
 * Plays words and compares the scores with sums worked out by hand: base points of the length plus
 * tile points, times the mult. SetUp allows 50 words and 50 blanks, so one test can play many
 * words in a single match. Some tests wait for the score, while others step in during scoring to
 * add mult, submit again or sell an item. The best word, the play counts and the money are checked
 * along with the score, as the same submission updates them.
 */
#include <limits>
#include <map>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "items/EnhancementDB.h"
#include "match/PersistentZone.h"
#include "match/ProgressBar.h"
#include "match/Score.h"
#include "presentation/Juice/FancyText.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using enum EnhancementType;
using testing::ElementsAre;

class ScoringTest : public GameTest {
 protected:
  void SetUp() override {
    StartMatch([](SaveData& save) { save.MaxWords = save.MaxBlanks = 50; });
  }

  // Returns while the word is still being scored, so that a test can interfere before it settles.
  void Begin(std::string_view word) {
    SetHand(word);
    Spell(word);
    game->Click("PlayButton");
  }
};

TEST_F(ScoringTest, WordsScoreAsWorkedOutByHand) {
  // For a plain CAT, 15 is the base for three letters, 5 its tiles and 2 the mult, giving 40.
  // Tiles work from left to right: Rust before Marble gives 2 * 2 + 5 = 9, Marble before Rust
  // gives (2 + 5) * 2 = 14. Velvet doubles its neighbours, so an A between two of them counts 4.
  const struct {
    std::string Word;
    std::map<int, EnhancementType> Enhanced;
    int Level;
    uint64_t Score;
  } cases[] = {
      {"cat", {}, 1, (15 + 5) * 2},
      {"cat", {}, 3, (45 + 5) * 4},
      {"craft", {}, 1, (20 + 10) * 3},
      {"jukebox", {}, 2, (50 + 27) * 7},
      {"quixotic", {}, 1, (30 + 26) * 5},
      {"cat", {{0, Wooden}}, 1, (15 + 15) * 2},
      {"cat", {{1, Marble}}, 1, 20 * (2 + 5)},
      {"cat", {{2, Diamond}}, 1, 20 * (2 + 10)},
      {"cat", {{1, Velvet}}, 1, (15 + 6 + 1 + 2) * 2},
      {"cat", {{0, Velvet}, {2, Velvet}}, 1, (15 + 3 + 4 + 1) * 2},
      {"cat", {{0, Rust}, {2, Marble}}, 1, 20 * (2 * 2 + 5)},
      {"cat", {{0, Marble}, {2, Rust}}, 1, 20 * (2 + 5) * 2},
      {"cat", {{0, Leather}, {1, Velvet}}, 1, (15 + 10 + 1 + 2) * 2},
      {"cat", {{1, Blackboard}}, 1, (15 + 3 + 4 + 1) * 2},
      {"cat", {{0, Gold}, {1, Gold}}, 1, 20 * 2},
  };
  const int money = Game().Money;
  // No tiles are dealt after a word, so each hand holds just the letters set for it.
  Match().numTiles = 0;
  for (const auto& [word, enhanced, level, score] : cases) {
    // The level stays set for later words of the same length, so each case sets its own.
    Game().WordLengthLevels.at(std::ssize(word)).level = level;
    const std::vector<Tile*> hand = SetHand(word);
    for (const auto& [place, type] : enhanced) hand[place]->Enhance(type);
    for (Tile* tile : hand) game->Click(*tile);
    EXPECT_EQ(Submit(), score) << word;
  }
  // Two Gold tiles were played, and each pays 1.
  EXPECT_EQ(Game().Money, money + 2);
  EXPECT_EQ(Game().EndRoundData.BestWord, "jukebox");
  EXPECT_EQ(Game().EndRoundData.MostPlayedWordLength, 3);
  EXPECT_EQ(Game().EndRoundData.MostPlayedWordLengthLevel, 1);  // as the last CAT was scored
}

// The best word is set once, and the shorter words that follow are the ones played most.
TEST_F(ScoringTest, TheMostPlayedLengthFollowsEveryWordAndNotOnlyTheBest) {
  // The level is raised for two letters alone, so the level reported below must belong to the
  // length played most and not to QUIZ.
  Game().WordLengthLevels.at(2).level = 2;
  Match().numTiles = 0;
  for (const std::string_view word : {"quiz", "at", "an", "to", "it", "so"}) {
    SetHand(word);
    Spell(word);
    Submit();
  }
  EXPECT_EQ(Game().EndRoundData.BestWord, "quiz");
  EXPECT_EQ(Game().EndRoundData.MostPlayedWordLength, 2);
  EXPECT_EQ(Game().EndRoundData.MostPlayedWordLengthLevel, 2);
}

TEST_F(ScoringTest, ADebuffedTileScoresNothingButStillDoublesItsNeighbours) {
  const std::vector<Tile*> hand = SetHand("cat");
  hand[1]->Enhance(Marble);
  hand[1]->Enhance(Velvet);
  hand[1]->ApplyDebuff();
  Spell("cat");
  // The A loses its own point, yet C and T still count double: 15 + 6 + 2 = 23, times 2.
  EXPECT_EQ(Submit(), (15 + 6 + 2) * 2u);
}

TEST_F(ScoringTest, PopUpsFollowTheTilesAtAQuickeningPace) {
  SetHand("cat")[1]->Enhance(Marble);
  Spell("cat");
  std::vector<std::string> shown;
  std::vector<double> times;
  int newest = 0;
  game->Press(Key::Return);
  Await("the score", [&] {
    // Several pop-ups can be in the scene at once and stay for more than one check, so the highest
    // id seen so far keeps one from being recorded twice.
    for (const Score* popUp : Scene::FindAll<Score>()) {
      if (popUp->InstanceId() <= newest) continue;
      newest = popUp->InstanceId();
      shown.push_back(popUp->scoreText->Text);
      times.push_back(Time::Now());
    }
    return Match().Score > 0;
  });
  // The Marble's +5 mult comes right after the +1 of its own tile and before the T.
  ASSERT_THAT(shown, ElementsAre("+3", "+1", "+5", "+1"));
  EXPECT_NEAR(times[2] - times[1], 0.3, 0.02);
  EXPECT_NEAR(times[3] - times[2], 0.3, 0.02);
  Settle();
  EXPECT_THAT(Scene::FindAll<Score>(), testing::IsEmpty());
}

TEST_F(ScoringTest, TemporaryMultLastsOneWordAndIsNotLostDuringScoring) {
  Match().AddTemporaryMult(10);
  Begin("cat");
  // This mult arrives during scoring and must wait for the next word: the first gets 2 + 10, the
  // second 2 + 1, and the third is back at 2.
  Match().AddTemporaryMult(1);
  Settle();
  EXPECT_EQ(Match().Score, 20 * 12u);
  EXPECT_EQ(PlayWord("cat"), 20 * 3u);
  EXPECT_EQ(PlayWord("cat"), 20 * 2u);
}

TEST_F(ScoringTest, LengthRulesSpendTheWordForNothing) {
  Match().MinWordLength = 4;
  Match().BadWordLength = 5;
  // A word that is too short, or of the bad length, scores 0 but still uses up a word and is
  // counted among the plays of its length.
  EXPECT_EQ(PlayWord("cat"), 0u);
  EXPECT_EQ(PlayWord("craft"), 0u);
  EXPECT_EQ(PlayWord("cart"), (20 + 6) * 3u);
  EXPECT_EQ(Match().CurrentWords, 3);
  EXPECT_EQ(Game().WordLengthPlayCount.at(5), 1);
}

TEST_F(ScoringTest, ALargeScoreIsShownToItsLastDigit) {
  // CAT adds 40. A float could not hold the nine digits of the sum exactly, so the text must come
  // from the integer.
  Match().Score = 123'456'749;
  PlayWord("cat");
  EXPECT_EQ(Match().ProgressBar->ValueText->String(), "123,456,789");
}

TEST_F(ScoringTest, ScoresAndMoneyStopAtTheirLimits) {
  // The mult would be 2 - 50, and it stops at 0 instead of turning the score negative.
  Match().AddTemporaryMult(-50);
  EXPECT_EQ(PlayWord("cat"), 0u);

  Match().Score = 100;
  // With this factor the sum passes the largest value its type can hold and must stay there, not
  // wrap round. The Gold tile tests the same for money.
  Match().DebugMult = std::numeric_limits<uint64_t>::max();
  Game().Money = std::numeric_limits<int>::max();
  SetHand("cat")[0]->Enhance(Gold);
  Spell("cat");
  Submit();
  EXPECT_EQ(Match().Score, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(Game().Money, std::numeric_limits<int>::max());
}

TEST_F(ScoringTest, SubmittingDoesNotTrustTheButton) {
  Match().DisallowedLetter = 'a';
  SetHand("cat");
  Spell("cat");
  // The button is forced on, so the refusal has to come from the submission checking the word
  // itself.
  Match().submitButton->Interactable = true;
  game->Click("PlayButton");
  EXPECT_EQ(Match().CurrentWords, 0);

  Match().DisallowedLetter.reset();
  // The first call starts scoring, and the click comes before it has ended, so the word must be
  // counted once.
  Match().SubmitWord();
  Match().submitButton->Interactable = true;
  game->Click("PlayButton");
  Settle();
  EXPECT_EQ(Match().CurrentWords, 1);
  EXPECT_EQ(Match().Score, 40u);
  EXPECT_EQ(Match().WordPlayedCount.at("cat"), 1);
}

TEST_F(ScoringTest, KnickKnacksThatLeaveTheShelfMidWordUpsetNoOthers) {
  Grant("Promise");
  const Ref<Item> first = Grant("Steak");
  const Ref<Item> crayon = Grant("Crayon");
  Grant("Lantern");
  Begin("cart");
  // The Promise has broken by then, and its successor has come too late for this word.
  Await("the Steak's turn", [&] { return log.Contains("with item: Steak"); });
  // Both items are sold while the shelf is being worked through, so the loop must cope with a list
  // that shrinks. The total is 26 * 13 = 338: the mult of 3 for four letters plus 7 and 3 from the
  // items.
  first->Sell();
  crayon->Sell();
  Settle();
  EXPECT_EQ(Match().Score, 26 * (3 + 7 + 3u));
  EXPECT_EQ(log.Count("Using word cart"), 3);
}

TEST_F(ScoringTest, EveryTileAddedForAWordLeavesWithIt) {
  Grant("Salt");
  Grant("Joker");
  SetHand("care");
  const int tiles = Match().BagSize();
  Spell("care");
  Submit();
  // CARE is scored with two more tiles at its end. Those must go afterwards, while the four that
  // were played return to the bag.
  EXPECT_EQ(Game().EndRoundData.BestWord, "caress");
  EXPECT_EQ(Match().BagSize(), tiles);
}

TEST_F(ScoringTest, AVoucherBuysAnySingleLetterWithoutCountingItAsAWord) {
  Grant("Voucher");
  SetHand("q");
  const int tiles = Match().BagSize();
  const int money = Game().Money;
  Spell("q");
  // One letter has a base of 10 x 2 and Q is worth 10, which gives 40. The tile then leaves the
  // run for 5 money, and the word stays out of the play counts.
  EXPECT_EQ(Submit(), (10 + 10) * 2u);
  EXPECT_EQ(Match().BagSize(), tiles - 1);
  EXPECT_EQ(Game().Money, money + 5);
  EXPECT_TRUE(Match().WordPlayedCount.empty());
}

}  // namespace
}  // namespace odds
