/*
 * Drives a match through keys and clicks and checks tiles, blanks, discards, the score preview and
 * the buttons against the match state. The fixture starts a match for each test, and its helpers
 * read the field as a string in which a blank is a space. Tests usually fix the hand first, act,
 * then let the game settle, since dealing and scoring take game time. Bosses, menu pages and gates
 * are then laid over the same controls to see that input is held back and later released.
 */
#include "engine/ui/Button.h"
#include "items/BossDB.h"
#include "items/EnhancementDB.h"
#include "presentation/Juice/FancyText.h"
#include "support/GameTest.h"
#include "words/PartsOfSpeech.h"

namespace odds {
namespace {

class MatchTest : public GameTest {
 protected:
  void SetUp() override { StartMatch(); }

  static std::string Field() { return LettersOf(*Match().field); }
  static Tile& Laid(int place) { return *Match().field->OrderedContents().at(place); }

  // Leaves the run with just this tile, in the bag.
  Tile& KeepOnly(char letter, EnhancementType type) {
    // A tile is taken out of its zone before its object is destroyed, so the zone is not left
    // holding it.
    for (Tile* tile : Match().AllTiles()) {
      tile->CurrentZone->Get<TileZone>()->RemoveDraggable(tile);
      tile->Owner().Destroy();
    }
    Tile& tile = Match().CreateTile(TileData::Of(letter));
    tile.Enhance(type);
    Match().AddNewTile(tile);
    return tile;
  }

  void FaceBoss(BossType type) {
    // The boss must be in place before Setup, which starts the match again under its rules.
    Match().CurrentBoss = BossDB::GetBossByType(type);
    Match().Setup();
    Settle();
  }
};

TEST_F(MatchTest, AWonMatchTakesNoMoreWordsWhileItsButtonsAreStillInView) {
  // The score starts at the target, so one word of any value wins.
  Match().Score = Walker().RoundTarget();
  SetHand("cat");
  Spell("cat");
  game->Click(Match().submitButton);
  Await("the win", [] { return !Match().InMatch; });

  game->Click(Match().DrawBlankButton);
  game->Click(Match().submitButton);
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(Match().CurrentWords, 1);
}

TEST_F(MatchTest, OnlyAHandWithoutAnyWordIsDealtAgain) {
  struct Case {
    const char* Hand;
    int Blanks;
    BossType Boss;
    bool IsDead;
  };
  // A hand is dead when neither its tiles nor the remaining blanks can make a word that may be
  // played. A spare blank or a blank in the hand saves it, and "wqe" lives until the boss refuses
  // its words. FaceBoss is not undone between cases, so the case with a boss stands last.
  for (const auto& [hand, blanks, boss, isDead] : {Case{"qvv", 0, BossType::None, true},
                                                   {"qvv", 1, BossType::None, false},
                                                   {"qv ", 0, BossType::None, false},
                                                   {"wqe", 0, BossType::None, false},
                                                   {"wqe", 0, BossType::SilentKiller, true}}) {
    SCOPED_TRACE(hand);
    if (boss != BossType::None) FaceBoss(boss);
    Match().UpdateBlanks(blanks);
    SetHand(hand);
    // For a living hand both waits must run out, which shows that no notice and no new deal came
    // late.
    EXPECT_EQ(game->WaitUntil([] { return Scene::Find("DeadHandNotice") != nullptr; }, 2), isDead);
    EXPECT_EQ(game->WaitUntil([] { return Match().DoingTileOperations; }, 4), isDead);
    Settle();
    // A new deal brings a full hand of 7, while a living hand keeps its 3 tiles.
    EXPECT_EQ(Match().tray->Count(), isDead ? 7 : 3);
  }
  // Dealing again is free: it uses up neither a word nor a discard.
  EXPECT_EQ(Match().CurrentWords + Match().CurrentDiscards, 0);
}

TEST_F(MatchTest, TheBagIsFilledOnceEvenBeforeTheRunIsSaved) {
  EXPECT_THAT(Match().AllLetters(), testing::UnorderedElementsAreArray(Match().LetterDistribution));
  EXPECT_EQ(Match().tray->Count(), 7);
  // A second Setup before any save must find the tiles already there; filling again would raise
  // the count above 25.
  Match().Setup();
  Settle();
  EXPECT_EQ(Match().BagSize(), 25);
}

TEST_F(MatchTest, AMatchStartsWithNoFewerThanNoBlanks) {
  // A negative maximum is raised to 0, in the counter as well as in its label.
  Game().MaxBlanks = -2;
  Match().Setup();
  EXPECT_EQ(Match().CurrentBlanks, 0);
  EXPECT_EQ(Match().BlanksRemainingText->Text, "0");
  EXPECT_FALSE(Match().DrawBlankButton->Interactable);
}

TEST_F(MatchTest, TypingTakesTheBestTileThenABlankFromTheTrayThenANewBlank) {
  const std::vector<Tile*> hand = SetHand("ccaz");
  // The wooden C is worth more than the plain one, so typing must pick it although it stands later
  // in the hand.
  hand[1]->Enhance(EnhancementType::Wooden);
  hand[3]->Enhance(EnhancementType::Blackboard);
  // C and A have tiles. R has none and takes the Blackboard tile, which serves as a blank, and T
  // then needs a new blank, so the count falls from 3 to 2.
  game->Type("cart");
  EXPECT_EQ(Field(), "ca  ");
  EXPECT_EQ(&Laid(0), hand[1]);
  EXPECT_EQ(&Laid(2), hand[3]);
  EXPECT_EQ(Match().CurrentBlanks, 2);
  EXPECT_NE(hand[3]->letterText->Text, "");

  // The new blank goes first and is counted again, then the Blackboard tile returns to the tray
  // and loses the letter it was showing.
  game->Press(Key::Backspace);
  game->Press(Key::Backspace);
  EXPECT_EQ(Field(), "ca");
  EXPECT_EQ(Match().CurrentBlanks, 3);
  EXPECT_EQ(hand[3]->letterText->Text, "");
  EXPECT_EQ(Match().SelectedCount(), 2);
}

TEST_F(MatchTest, ALetterTypedInCapitalsTakesItsTile) {
  SetHand("cat");
  const int blanks = Match().CurrentBlanks;
  // A capital that missed its tile would be laid as a blank, which the unchanged count rules out.
  game->Type("CaT");
  EXPECT_EQ(Field(), "cat");
  EXPECT_EQ(Match().CurrentBlanks, blanks);
}

// However the pages come and go, one in place of another, the keys wait until the game resumes.
TEST_F(MatchTest, ThePagesKeepTheKeysOffTheMatchUntilItResumes) {
  SetHand("cat");
  const int blanks = Match().CurrentBlanks;
  const auto play = [&] {
    // These keys would lay a word, add a blank, play and redraw, so each counter checked below
    // would move if one got through.
    game->Type("cat");
    game->Press(Key::Space);
    game->Press(Key::Return);
    Settle();
    game->Press(Key::BackQuote);
    Settle();
  };
  // The last step goes back from the settings to the menu, not to the match, so the keys must
  // still be held.
  for (const char* button : {"MenuButton", "SettingsButton", "SettingsScreen/BackButton"}) {
    game->Click(button);
    game->Wait(1);
    play();
    EXPECT_EQ(Field(), "") << button;
    EXPECT_EQ(Match().CurrentDiscards, 0) << button;
    EXPECT_EQ(Match().CurrentBlanks, blanks) << button;
    EXPECT_EQ(Match().CurrentWords, 0) << button;
  }
  game->Click("ResumeButton");
  game->Wait(1);
  game->Type("cat");
  game->Press(Key::Return);
  Settle();
  EXPECT_EQ(Match().CurrentWords, 1);
}

TEST_F(MatchTest, ThePreviewFollowsTheField) {
  SetHand("ctx");
  Spell("c t");
  game->Wait(0.5f);
  EXPECT_EQ(Laid(1).letterText->Text, "A");
  // The preview shows the base of a three-letter word, 15 x 2, without the points of the tiles.
  EXPECT_EQ(Match().PointsText->String(), "15");
  EXPECT_EQ(Match().MultText->String(), "2");
  EXPECT_TRUE(Match().PartsOfSpeech->Owner().Find("noun"));
  EXPECT_TRUE(Match().submitButton->Interactable);

  // X joins the letters already laid, and no word fits any more, so the blank must drop the letter
  // it showed.
  Spell("x");
  EXPECT_EQ(Laid(1).letterText->Text, "");
  EXPECT_EQ(Match().PointsText->String(), "0");
  EXPECT_EQ(Match().PartsOfSpeech->Owner().ChildCount(), 0);
  EXPECT_FALSE(Match().submitButton->Interactable);
}

TEST_F(MatchTest, AFullFieldTakesNoMoreAndATileThatCannotGoBackStaysSelected) {
  SetHand("abcdefgh");
  game->Type("abcdefgh");
  SetHand("ijklmnop");
  game->Type("iz");
  EXPECT_EQ(Match().CurrentBlanks, 3);
  // The clicked tile finds no room in the tray, so it must stay in the field and keep counting as
  // selected.
  game->Click(Laid(0));
  EXPECT_EQ(Field(), "abcdefgh");
  EXPECT_EQ(Match().SelectedCount(), 8);
}

TEST_F(MatchTest, RedrawsAreLimitedAndRecycleTheDiscardPile) {
  game->Press(Key::Space);
  // Three redraws are allowed and the fourth is refused with one message. Together they ask for
  // more tiles than the bag has left after the first hand, so the discards must come back.
  for (int i = 0; i < 4; ++i) {
    game->Press(Key::BackQuote);
    game->Type("a");
    Settle();
    if (i < 3) {
      EXPECT_EQ(Match().tray->Count(), 7);
    }
  }
  EXPECT_EQ(log.Count("Maximum number of discards reached."), 1);
  // Blanks lying in the field count towards the bag size and are taken off to leave the 25 real
  // tiles.
  EXPECT_EQ(Match().BagSize() - Match().BaseBlankSelectedCount(), 25);
}

TEST_F(MatchTest, ARustyTileSurvivesOnlyTheHandsInWhichItIsPlayed) {
  // The reference turns false once the tile is destroyed, so it can be tested afterwards. The tile
  // is played once and drawn again, then discarded unplayed, which destroys it and leaves the next
  // draw an empty bag.
  const Ref<Tile> rusty = KeepOnly('a', EnhancementType::Rust);
  game->Press(Key::BackQuote);
  Settle();
  Spell("a");
  Submit();
  ASSERT_TRUE(Match().tray->Contains(rusty));
  game->Press(Key::BackQuote);
  Settle();
  EXPECT_FALSE(rusty);
  ExpectError("No tiles found in bag!");
}

TEST_F(MatchTest, ThePreviewFollowsADiamondThatChangesInTheField) {
  Tile& diamond = KeepOnly('a', EnhancementType::Diamond);
  // The hand size matches the single tile that is left in the run.
  Match().numTiles = 1;
  game->Press(Key::BackQuote);
  Await("the hand", [] { return Match().CanMoveTiles(); });
  game->Press(Key::Space);
  ASSERT_EQ(Field(), " ");
  ASSERT_TRUE(Match().submitButton->Interactable);

  Match().RestrictedWords = {"i", "o"};
  game->Wait(1);
  EXPECT_THAT(diamond.Data.Letter, testing::AllOf(testing::Gt('a'), testing::Le('z')));
  EXPECT_EQ(diamond.Data.Points, 1);
  EXPECT_FALSE(Match().submitButton->Interactable);
}

TEST_F(MatchTest, DisablingALetterBossLiftsItsDebuffs) {
  FaceBoss(BossType::NoConsonants);
  const auto isDebuffed = [](const Tile* tile) { return tile->Data.isDebuffed; };
  ASSERT_TRUE(std::ranges::any_of(Match().AllTiles(), isDebuffed));
  // The debuffs must be gone as soon as the call returns; the wait below is for the text.
  Match().DisableBoss();
  EXPECT_TRUE(std::ranges::none_of(Match().AllTiles(), isDebuffed));
  game->Wait(1);
  EXPECT_EQ(Match().BossChallengeText->String(), "Boss disabled!");
}

TEST_F(MatchTest, DisablingABossFreesTheWordInTheField) {
  FaceBoss(BossType::SilentKiller);
  SetHand("bed");
  Spell("bed");
  EXPECT_FALSE(Match().submitButton->Interactable);
  // The field does not change here, so lifting the boss must itself check the word again.
  Match().DisableBoss();
  EXPECT_TRUE(Match().submitButton->Interactable);
}

TEST_F(MatchTest, GatesHoldTheirControls) {
  SetHand("catsdog");
  Match().FocusLetter('c');
  // While C is in focus, A is ignored even though its tile is in the tray.
  game->Type("ac");
  EXPECT_EQ(Field(), "c");
  Match().CleanUpFocus();
  Match().SetLetterControlButtons(false);
  Match().SetDisallowBlanks(true);
  game->Click(Laid(0));
  game->Press(Key::BackQuote);
  const std::string tray = LettersOf(*Match().tray);
  // One shuffle might leave the order as it was by chance, so Tab is pressed five times.
  for (int i = 0; i < 5; ++i) game->Press(Key::Tab);
  EXPECT_EQ(LettersOf(*Match().tray), tray);
  Match().WordsRequireBlanks = true;
  // Z has no tile and blanks are disallowed, so it is skipped, and A and T complete the C that the
  // click could not take back. The word is then refused because it holds no blank.
  game->Type("azt");
  EXPECT_EQ(Field(), "cat");
  EXPECT_FALSE(Match().submitButton->Interactable);
  Match().SetDisableMatchInteraction(true);
  game->Type("s");
  EXPECT_EQ(Field(), "cat");
}

TEST_F(MatchTest, ReleasedGatesLeaveTheButtonsAsTheMatchAllows) {
  // Play, then Delete.
  const auto afterRelease = [] {
    // Everything is closed and then opened. Opening must not simply switch the buttons on: Play
    // needs a valid word, Delete needs a tile in the field, and both stay off while a word is
    // being scored.
    for (const bool open : {false, true}) {
      Match().SetDisableMatchInteraction(!open);
      Match().SetLetterControlButtons(open);
      Match().SetPlayButtonEnabled(open);
    }
    return std::pair(Match().submitButton->Interactable, Match().backspaceButton->Interactable);
  };
  SetHand("cat");
  EXPECT_EQ(afterRelease(), std::pair(false, false));
  Spell("c");
  EXPECT_EQ(afterRelease(), std::pair(false, true));
  Spell("at");
  EXPECT_EQ(afterRelease(), std::pair(true, true));
  game->Click("PlayButton");
  EXPECT_EQ(afterRelease(), std::pair(false, false));
}

TEST(EnhancementDBTest, ATooltipGetsTheFirstKindItsTextNames) {
  // Wood wins although Gold is written first, so the position in the text does not decide. A name
  // also matches inside a longer word, as Rust does in "trust".
  EXPECT_EQ(EnhancementDB::GetDefaultEnhancementForTooltip("Gold or Wood")->Name(), "Wooden");
  EXPECT_EQ(EnhancementDB::GetDefaultEnhancementForTooltip("trust")->Description(),
            "2x mult. Destroyed if not used.");
  EXPECT_EQ(EnhancementDB::GetDefaultEnhancementForTooltip("plain"), nullptr);
}

}  // namespace
}  // namespace odds
