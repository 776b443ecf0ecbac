// What knick-knacks do besides scoring, and how they get on with one another.
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "items/BossDB.h"
#include "items/Enhancement.h"
#include "match/ConsumableZone.h"
#include "match/PersistentZone.h"
#include "match/TileGroup.h"
#include "presentation/DraggableVisual.h"
#include "support/GameTest.h"
#include "words/Letters.h"

namespace odds {
namespace {

using testing::ElementsAre;

class KnickKnackRules : public GameTest {
 protected:
  void SetUp() override { StartMatch(); }

  // Builds a new TileGroup from the field's tiles in order and returns the word it makes, with
  // letters chosen for the blanks. Ask again after the shelf has changed, as the answer may
  // differ.
  static std::string Reading() { return TileGroup(Match().field->OrderedContents()).Word; }
};

TEST_F(KnickKnackRules, EveryTileThatSaltAddsLeavesWithTheWord) {
  Grant("Salt");
  Grant("Joker");
  SetHand("pa");
  // Counted before the word is spelled. The Joker copies Salt, so two tiles are added to turn pa
  // into pass, and either one left behind would raise the count.
  const int tiles = Match().BagSize();
  Spell("pa");
  EXPECT_EQ(Submit(), 26u * 3);  // pass
  EXPECT_EQ(Match().BagSize(), tiles);
}

TEST_F(KnickKnackRules, ARuleLastsWhileAnyKnickKnackOfItsKindIsHeld) {
  const std::pair<const char*, std::function<bool()>> rules[] = {
      {"Funnel", [] { return Letters::IsVowel('t'); }},
      {"Watermelon", [] { return Match().allWordsAreNouns; }},
  };
  for (const auto& [name, isInForce] : rules) {
    SCOPED_TRACE(name);
    Item& first = Grant(name);
    Item& second = Grant(name);
    Sell(Grant("Joker"));
    EXPECT_TRUE(isInForce());
    first.Sell();
    EXPECT_TRUE(isInForce());
    // This Joker lands to the right of the second item and copies it, so the sale that follows has
    // to end the copied rule too.
    Grant("Joker");
    second.Sell();
    EXPECT_FALSE(isInForce());
    PersistentZone::Instance().ClearAllItems();
  }
}

TEST_F(KnickKnackRules, RulesOutlastTheMatchButNotTheRun) {
  Grant("Funnel");
  Grant("Watermelon");
  WinMatch();
  Collect();
  LeaveShop();
  Walk();
  EXPECT_TRUE(Letters::IsVowel('t'));
  EXPECT_TRUE(Match().allWordsAreNouns);
  Game().GoToMainMenu();
  game->Wait(1);
  EXPECT_FALSE(Letters::IsVowel('t'));
}

TEST_F(KnickKnackRules, FunnelRedrawsTheRuleOfABossThatHatesConsonants) {
  const Tile& tile = *SetHand("t").front();
  Match().CurrentBoss = BossDB::GetBossByType(BossType::NoConsonants);
  // The ability is applied by hand this once. Later changes to the debuff have to come from
  // granting and selling the Funnel, which turns t into a vowel and back.
  Match().CurrentBoss->ApplyAbility();
  ASSERT_TRUE(tile.Data.isDebuffed);
  Item& funnel = Grant("Funnel");
  EXPECT_FALSE(tile.Data.isDebuffed);
  Sell(funnel);
  EXPECT_TRUE(tile.Data.isDebuffed);
}

TEST_F(KnickKnackRules, OneSoldWhileAWordIsScoredActsOnlyIfItsTurnHasCome) {
  Item& steak = Grant("Steak");
  Grant("Bat");
  Item& umbrella = Grant("Umbrella");
  Grant("Anchor");
  SetHand("cat");
  Spell("cat");
  game->Click(Match().submitButton);
  Await("the steak's turn", [&] { return log.Contains("with item: Steak"); });
  steak.Sell();
  umbrella.Sell();
  Grant("Lantern");
  Settle();
  // Steak's 7 stays because its turn had begun before it was sold. Umbrella would have added 1 but
  // was sold before its turn, and the Lantern came too late, which leaves 20 x 11 = 220 with Bat
  // and Anchor.
  EXPECT_EQ(Match().Score, 20u * (2 + 7 + 1 + 1));
}

TEST_F(KnickKnackRules, TheFacelessDollIsKeptByBlanksAndCursedByALetter) {
  Grant("Faceless Doll").ApplyEdition(EditionType::Shiny);
  Grant("Crayon");
  // The blank from the Shiny edition raises the limit to 9 but not the 8 on offer in this match.
  EXPECT_EQ(Game().MaxBlanks, 3 + 5 + 1);
  EXPECT_EQ(Match().CurrentBlanks, 3 + 5);
  Spell("  ");
  Submit();
  EXPECT_THAT(HeldItems(), ElementsAre("Faceless Doll", "Crayon"));

  PlayWord("cat");
  EXPECT_THAT(HeldItems(), ElementsAre("Crayon", "Cursed Doll"));
  EXPECT_EQ(Game().MaxBlanks, 3 - 2);
  // Two of the 8 blanks were spent, which leaves 6. Losing the doll's 5 and the curse's 2 would
  // give -1, and the number on offer stops at 0.
  EXPECT_EQ(Match().CurrentBlanks, 0);
  EXPECT_EQ(Scene::Find("Faceless Doll"), nullptr);
  const Item& cursed = *PersistentZone::Instance().GetItem("Cursed Doll");
  EXPECT_LT(glm::distance(cursed.visual->Position(), cursed.Position()), 0.01f);
}

TEST_F(KnickKnackRules, AJokerDoublesTheDollThatItIsDraggedNextTo) {
  Item& joker = Grant("Joker");
  Item& doll = Grant("Faceless Doll");
  EXPECT_EQ(Game().MaxBlanks, 3 + 5);
  game->Drag(joker, doll.Position() + Vec2(1, 0));
  ASSERT_THAT(HeldItems(), ElementsAre("Faceless Doll", "Joker"));
  EXPECT_EQ(Game().MaxBlanks, 3 + 10);

  // With no blanks left, a change to the shelf must not work the offer out afresh from the limit.
  Match().UpdateBlanks(0);
  Grant("Crayon");
  EXPECT_EQ(Match().CurrentBlanks, 0) << "spent blanks came back";
  Sell(doll);
  EXPECT_EQ(Game().MaxBlanks, 3);
}

// Each drag across the doll switches the Joker's copy of it off or on, with blanks spent and drawn.
TEST_F(KnickKnackRules, ReorderingADollAndItsJokerNeverGivesBackSpentBlanks) {
  Item& doll = Grant("Faceless Doll");
  Item& joker = Grant("Joker");
  Item& crayon = Grant("Crayon");
  const auto offered = [] { return Match().CurrentBlanks; };
  const auto takeBackAll = [&] {
    while (!Match().field->IsEmpty()) game->Press(Key::Backspace);
  };
  Spell("     ");
  Submit();
  ASSERT_THAT(HeldItems(), ElementsAre("Faceless Doll", "Joker", "Crayon"));
  ASSERT_EQ(offered(), 3 + 5 + 5 - 5);
  Spell(std::string(8, ' '));
  ASSERT_EQ(offered(), 0);

  game->Drag(crayon, doll.Position() - Vec2(1, 0));
  game->Drag(joker, doll.Position() - Vec2(1, 0));
  ASSERT_THAT(HeldItems(), ElementsAre("Crayon", "Joker", "Faceless Doll"));
  // The Joker now copies the Crayon, so the limit is 8, and 5 of those are spent. Eight blanks
  // come off the field but 3 are offered.
  takeBackAll();
  EXPECT_EQ(offered(), 3 + 5 - 5);

  Spell(std::string(3, ' '));
  game->Drag(joker, doll.Position() + Vec2(1, 0));
  ASSERT_THAT(HeldItems(), ElementsAre("Crayon", "Faceless Doll", "Joker"));
  EXPECT_EQ(offered(), 5);
  takeBackAll();
  EXPECT_EQ(offered(), 3 + 5 + 5 - 5);

  Spell(std::string(8, ' '));
  Sell(doll);
  takeBackAll();
  EXPECT_EQ(Game().MaxBlanks, 3);
  // The limit is 3 with 5 already spent, so the plain difference would be -2.
  EXPECT_EQ(offered(), 0) << "more were spent than are left";
}

// What the dolls took below zero before the match is owed in it, and paid back before any blank is offered.
TEST_F(KnickKnackRules, AMatchOwesTheBlanksTakenBelowNone) {
  const auto held = [](const char* name) -> Item& { return *PersistentZone::Instance().GetItem(name); };
  const auto sellADoll = [&] { game->Drag(held("Cursed Doll"), "SellZone"); };
  struct Case {
    const char* what;
    std::vector<std::string> items;  // a Joker copies the one on its left
    std::function<void()> act;
    int maxBefore, maxAfter;
  };
  const Case cases[] = {
      {"a doll and its copy sold", {"Crayon", "Cursed Doll", "Joker"}, sellADoll, 3 - 2 - 2, 3},
      {"the Joker moved off the doll",
       {"Crayon", "Cursed Doll", "Joker"},
       [&] { game->Drag(held("Joker"), held("Cursed Doll").Position() - Vec2(1, 0)); },
       3 - 2 - 2,
       3 - 2},
      {"one of two dolls sold", {"Cursed Doll", "Cursed Doll", "Joker"}, sellADoll, 3 - 2 - 2 - 2, 3 - 2 - 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // The save already has the dolls' blanks taken off its limit, so loading the items must not
    // take them off again. The next check guards this.
    StartMatch([&](SaveData& save) {
      save.PersistentItemStates.clear();
      for (const std::string& name : test.items) save.PersistentItemStates.push_back({name});
      save.MaxBlanks = test.maxBefore;
    });
    ASSERT_EQ(Game().MaxBlanks, test.maxBefore);
    ASSERT_EQ(Match().CurrentBlanks, 0);
    test.act();
    EXPECT_EQ(Game().MaxBlanks, test.maxAfter);
    // Selling the doll and its copy gives back 4, from -1 to 3: 1 pays the debt and 3 are offered,
    // not 4. With one of two dolls sold, the Joker copies the other, the limit stays at -1 and
    // nothing is offered.
    EXPECT_EQ(Match().CurrentBlanks, std::max(test.maxAfter, 0));
  }
}

TEST_F(KnickKnackRules, LongWordsEarnBlanksAndStickersWhileThereIsRoom) {
  Grant("Magic Wand");
  Grant("Gumball Machine");
  const ConsumableZone& stickers = ConsumableZone::Instance();
  PlayWord("cage");
  EXPECT_EQ(stickers.Count(), 0);
  PlayWord("craft");
  ASSERT_EQ(stickers.Count(), 1);
  EXPECT_TRUE(stickers.draggables[0]->IsSticker);
  EXPECT_EQ(Game().MaxBlanks, 3);

  Grant("Coin");
  Grant("Coin");
  // The two Coins took the last places, 1 + 2 = 3, so this word adds no sticker. Its blank goes to
  // both the limit and the current match.
  PlayWord("crafted");
  EXPECT_EQ(stickers.Count(), 3);
  EXPECT_EQ(Game().MaxBlanks, 4);
  EXPECT_EQ(Match().CurrentBlanks, 4);
}

TEST_F(KnickKnackRules, TheCrystalBallEnhancesATileThatWasPlain) {
  Grant("Crystal Ball");
  const std::vector<Tile*> hand = SetHand("ct");
  // Gold on c and a blank in the middle leave t as the one tile that can be enhanced, so the test
  // knows which must change.
  hand[0]->Enhance(EnhancementType::Gold);
  hand[1]->ApplyDebuff();
  Spell("c t");
  game->Click(Match().submitButton);
  EXPECT_EQ(hand[1]->DisabledEffect->IsActiveSelf(), hand[1]->Data.isDebuffed);
  Settle();
  EXPECT_EQ(hand[0]->Data.Enhancement->Type(), EnhancementType::Gold);
  EXPECT_TRUE(hand[1]->Data.IsEnhanced());
}

TEST_F(KnickKnackRules, BlanksStandForWhatTheShelfRewardsAndLookingGrowsNothing) {
  const Item& moustache = Grant("Moustache");
  const std::string before = moustache.Description();
  SetHand("ca");
  Spell("ca  ");
  EXPECT_TRUE(Letters::IsVowel(Reading().back())) << Reading();
  EXPECT_EQ(moustache.Description(), before);

  PersistentZone::Instance().ClearAllItems();
  Grant("Treble Spaces");
  Grant("Joker");
  // Treble Spaces pays for the letters f, a, c and e, so both blanks should become one of those
  // beside the c and a already spelled.
  EXPECT_THAT(Reading(), testing::ContainsRegex("^[face]{4}$"));
}

TEST_F(KnickKnackRules, ThePreviewFollowsTheShelf) {
  Item& voucher = Grant("Voucher");
  SetHand("qca");
  Spell("q");
  ASSERT_TRUE(Match().submitButton->Interactable);
  Sell(voucher);
  EXPECT_FALSE(Match().submitButton->Interactable);

  game->Press(Key::Backspace);
  Item& clef = Grant("Treble Spaces");
  Spell("ca  ");
  const std::string rewarded = Reading();
  Sell(clef);
  std::string shown;
  for (const Tile* tile : Match().field->OrderedContents()) shown += tile->letterText->Text;
  // Without a changed reading, the comparison below would pass even if the tiles had not been
  // redrawn.
  ASSERT_NE(Reading(), rewarded);
  EXPECT_THAT(shown, testing::StrCaseEq(Reading()));
}

}  // namespace
}  // namespace odds
