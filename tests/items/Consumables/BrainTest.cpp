/*
 * Checks which word the Brain item lays in the field for a given hand and number of blanks. One
 * test compares its list of candidates with a plain search of the dictionary; the others go
 * through Think, which empties the field, deals, sets the blanks, uses a fresh Brain and reads the
 * field back. Between them they cover ties, held items, the limits that a match sets, tiles
 * already in the field, and use outside a match.
 */
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "items/Enhancement.h"
#include "items/ItemTemplate.h"
#include "items/Items/Consumables/Brain.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "support/GameTest.h"
#include "words/WordValidator.h"

namespace odds {
namespace {

class BrainTest : public GameTest {
 protected:
  void SetUp() override { StartMatch(); }

  // The field afterwards, with a space for each blank.
  std::string Think(std::string_view hand, int blanks) {
    while (!Match().field->IsEmpty()) game->Press(Key::Backspace);
    SetHand(hand);
    Match().UpdateBlanks(blanks);
    Use(Grant("Brain"));
    return LettersOf(*Match().field);
  }
};

TEST_F(BrainTest, ConsidersEveryWordThatTheHandAndTheBlanksCanSpell) {
  const std::string hand = "tacrees";
  SetHand(hand);
  std::vector<std::string_view> expected;
  for (const Definition& entry : WordValidator::Instance().Words().WordTrie().Values()) {
    std::string missing = entry.word;
    // A hand letter covers one matching letter at most, and what remains needs blanks. After
    // tacrees, street still lacks its second t, so it takes one blank.
    for (const char letter : hand) {
      if (const size_t at = missing.find(letter); at != std::string::npos) missing.erase(at, 1);
    }
    // Seven tiles and two blanks could reach nine letters, but eight is the longest word expected.
    if (missing.size() <= 2 && entry.word.size() <= 8) expected.push_back(entry.word);
  }

  std::vector<std::string_view> found;
  for (const auto& option : Brain::FindAllPossibleWords(Match().tray->OrderedContents(), 2, Match())) {
    found.push_back(option.word);
  }
  std::ranges::sort(expected);
  std::ranges::sort(found);
  // Two empty lists would be equal as well, so the count shows that the search found something.
  EXPECT_GT(found.size(), 1000u);
  EXPECT_EQ(found, expected);
}

TEST_F(BrainTest, LaysTheBestWordInItsOwnOrderAndBreaksTiesByTheHand) {
  EXPECT_EQ(Think("ziuq", 0), "quiz");
  EXPECT_EQ(Think("act", 0), "act");
  // Act and cat use the same tiles, so the order of the hand decides between them.
  EXPECT_EQ(Think("cta", 0), "cat");
  EXPECT_EQ(Think("zzj", 1), "j zz");
  EXPECT_EQ(Think("xo", 1), "ox") << "a blank that adds nothing makes only a longer word";

  // At this level a two-letter word beats oxen, so the longest word is not simply taken.
  Game().WordLengthLevels.at(2).level = 20;
  EXPECT_EQ(Think("oxen", 0).size(), 2u);
}

class ShortWordLover : public Item {
 public:
  bool IsPassive() const override { return true; }
  ScoreEffect Estimate(const TileGroup& word) const override { return When(word.Word == "at", TimesMult(9)); }
};

TEST_F(BrainTest, HeedsPassiveKnickKnacksButNoOthers) {
  Grant("Easel");
  Grant("Moustache");
  EXPECT_EQ(Think("act", 0), "act");

  static const ItemTemplate kLover{"Salt", Behaviour<ShortWordLover>()};
  // The row is made in this test and not listed in an item table, so it is put on the shelf
  // directly.
  Match().itemZone->AddItem(Instantiate(kLover));
  EXPECT_EQ(Think("act", 0), "at");
}

TEST_F(BrainTest, ProposesOnlyWhatTheMatchAcceptsAndScores) {
  // The limits pile up: with act barred cat remains, with three letters barred a two-letter word,
  // and with a minimum of four nothing that three tiles can spell.
  Match().RestrictedWords = {"act"};
  EXPECT_EQ(Think("act", 0), "cat");
  Match().BadWordLength = 3;
  EXPECT_EQ(Think("act", 0).size(), 2u);
  Match().MinWordLength = 4;
  EXPECT_EQ(Think("act", 0), "");
  EXPECT_TRUE(log.Contains("Brain couldn't find any valid words!"));
}

TEST_F(BrainTest, TakesTheFieldBackFirstAndItsTilesBehaveLikeAnyOthers) {
  SetHand("zzj");
  Match().UpdateBlanks(1);
  // The blank and one z are in the field before the use. Jazz needs both z tiles, the j and the
  // only blank, so these must come back first.
  Spell(" z");
  Use(Grant("Brain"));
  ASSERT_EQ(LettersOf(*Match().field), "j zz");
  EXPECT_EQ(Match().BlanksRemainingText->Text, "0");
  EXPECT_TRUE(Match().submitButton->Interactable);

  const auto laid = Match().field->OrderedContents();
  game->Click(laid[1]);
  game->Wait(0.3f);
  game->Click(laid[0]);
  // A blank that is taken back returns to the counter and not to the tray, which is why the tray
  // holds just the j.
  EXPECT_EQ(Match().BlanksRemainingText->Text, "1");
  EXPECT_EQ(LettersOf(*Match().tray), "j");
}

TEST_F(BrainTest, ABlackboardTileInTheHandIsAnyLetter) {
  // The last tile, the q, serves as the a of jazz, and LettersOf shows it as a space although no
  // blanks are left.
  SetHand("zzjq").back()->Enhance(EnhancementType::Blackboard);
  Match().UpdateBlanks(0);
  Use(Grant("Brain"));
  EXPECT_EQ(LettersOf(*Match().field), "j zz");
}

TEST_F(BrainTest, WaitsForTheScoringAndOutsideAMatchOnlyWarns) {
  Item& brain = Grant("Brain");
  // The check sits in the listener so that it runs at the moment scoring starts, not after
  // WinMatch has returned.
  Match().OnScoringStart.Add(&brain, [&] { EXPECT_FALSE(brain.IsUsable()); });
  WinMatch();
  Collect();
  const int tiles = Match().BagSize();
  Use(brain);
  EXPECT_TRUE(log.Contains("Brain couldn't find any valid words!"));
  EXPECT_TRUE(Match().field->IsEmpty());
  EXPECT_EQ(Match().BagSize(), tiles);
}

}  // namespace
}  // namespace odds
