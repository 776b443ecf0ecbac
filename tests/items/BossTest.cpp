/*
 * Plays short matches against bosses and compares what a word earns under a rule with what it
 * earns without it. Meet writes a save whose next square holds the wanted boss and walks into it.
 * Try deals, spells and submits one word, and turns a refusal into a number so that one table can
 * hold both outcomes. The later tests cover the size of the hand, a target word that changes
 * during the match, and the lookup and dealing of bosses.
 */
#include <set>

#include "engine/ui/Button.h"
#include "items/BossDB.h"
#include "presentation/Juice/FancyText.h"
#include "support/GameTest.h"

namespace odds {
namespace {

class BossTest : public GameTest {
 protected:
  // Below zero, because a word that a boss accepts can still score 0.
  static constexpr int kRefused = -1;

  void Meet(BossType boss) {
    StartRun([boss](SaveData& save) {
      StandAt(save, 2, 3, 2);
      CellOf(save, 3, 3).BossType = boss;
      // The two words tie at three plays, and cat is the one blocked at the start. One more play
      // of dog gives 4 against 3 and moves the block to dog.
      save.WordPlayedCount = SerializableDictionary<std::string, int>({{"cat", 3}, {"dog", 3}});
    });
    Walk();
  }

  int Try(std::string_view word) {
    SetHand(word);
    Spell(word);
    if (Match().submitButton->Interactable) return static_cast<int>(Submit());
    // Takes back one letter per key press, so that a refused word does not stay in the field for
    // the next step.
    for (size_t i = 0; i < word.size(); ++i) game->Press(Key::Backspace);
    return kRefused;
  }
};

TEST_F(BossTest, EachRuleHoldsUntilTheBossIsDisabled) {
  struct Row {
    BossType Boss;
    const char* Word;
    int Ruled;
    int Free;
  };
  // Three letters start at 15 x 2, four and five at 20 x 3.
  for (const Row& row : {Row{BossType::Shortener, "lion", (15 + 4) * 2, (20 + 4) * 3},
                         Row{BossType::NoMostPlayedWord, "cat", kRefused, (15 + 5) * 2},
                         Row{BossType::AdjectiveDisabler, "tall", kRefused, (20 + 4) * 3},
                         Row{BossType::NoConsonants, "cat", (15 + 1) * 2, (15 + 5) * 2},
                         Row{BossType::NoVowels, "cat", (15 + 4) * 2, (15 + 5) * 2},
                         Row{BossType::ShortWordPunisher, "cat", 0, (15 + 5) * 2},
                         Row{BossType::LengthEnforcer, "lions", 0, (20 + 5) * 3},
                         Row{BossType::SilentKiller, "tea", kRefused, (15 + 3) * 2}}) {
    SCOPED_TRACE(NameOf(row.Boss));
    Meet(row.Boss);
    // In cat the a is worth 1 and the c and t together 4. NoVowels therefore leaves (15 + 4) * 2 =
    // 38, and without the boss the word earns (15 + 5) * 2 = 40.
    EXPECT_EQ(Try(row.Word), row.Ruled);

    // These tiles are dealt under the boss and played after it.
    SetHand(row.Word);
    Match().DisableBoss();
    Spell(row.Word);
    EXPECT_EQ(Submit(), row.Free);
  }
}

TEST_F(BossTest, TheDiscarderThinsEveryHandOfItsOwnMatchOnly) {
  Meet(BossType::Discarder);
  EXPECT_EQ(Match().tray->Count(), 6);
  PlayWord("cat");
  EXPECT_EQ(Match().tray->Count(), 6);

  WinMatch();
  Collect();
  LeaveShop();
  Walk();
  EXPECT_EQ(Match().tray->Count(), 7);
}

TEST_F(BossTest, TheBlockerFollowsTheMostPlayedWord) {
  Meet(BossType::NoMostPlayedWord);
  EXPECT_GT(Try("dog"), 0);
  EXPECT_THAT(Match().BossChallengeText->String(), testing::EndsWith("word: DOG"));
  EXPECT_EQ(Try("dog"), kRefused);
  EXPECT_GT(Try("cat"), 0);
  WinMatch();
  EXPECT_THAT(Match().RestrictedWords, testing::IsEmpty());
}

TEST_F(BossTest, TheDatabaseFindsBossesByNameAndDealsEachOnce) {
  StartRun();
  std::set<BossType> dealt;
  for (const BossType type : BossDB::AllTypes()) {
    EXPECT_EQ(BossDB::GetBossByType(NameOf(type))->Type(), type);
    dealt.insert(BossDB::Instance().GetRandomUnusedBoss()->Type());
  }
  EXPECT_EQ(dealt.size(), 9u);
  // A number is read as the enum value, while an unknown name logs an error and falls back to
  // Shortener.
  EXPECT_EQ(BossDB::GetBossByType("9")->Type(), BossType::SilentKiller);
  EXPECT_EQ(BossDB::GetBossByType("Nobody")->Type(), BossType::Shortener);
  ExpectError("Failed to parse boss type: Nobody");
}

}  // namespace
}  // namespace odds
