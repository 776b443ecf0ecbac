/*
 * Uses stickers and pool balls as a player would, with and without the phone layout, and checks
 * both the effect and the refusals. Lay puts a word in the field and TryToUse attempts a use that
 * may be turned down, while Use serves where the use is expected to work. The tests run from
 * stickers that change tiles, through those that change the match, the board, the money or the
 * shelves, to a table of which ones must wait while a word is scored. That order of lay, submit,
 * try and settle matters, because the same sticker may be refused before Settle and accepted after
 * it.
 */
#include <set>

#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "items/Enhancement.h"
#include "match/PersistentZone.h"
#include "run/Slot.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Direction = LevelManager::Direction;

class StickersTest : public BothPlatformsTest {
 protected:
  // Tries to use it as a player would, and tells whether it went.
  bool TryToUse(Item& sticker) {
    // The reference goes false once the item is destroyed, but a used item can live on while its
    // effect plays. Either state counts as a use.
    const Ref<Item> held = sticker;
    if (options.Phone) {
      game->Drag(sticker, Scene::Find("UseZone")->Position());
    } else {
      const std::string playButton = sticker.Name + "/PlayButton";
      // A click on an item that is already selected would close its panel, and the button would go
      // with it.
      if (Item::SelectedItem != &sticker) game->Click(sticker);
      // Presses the spot where the button is, since a press without any result is an outcome that
      // callers ask about.
      game->PointerDown(Target(playButton).Candidates().front()->Position());
      game->PointerUp();
    }
    game->Wait(0.2f);
    return !held || held->Used;
  }

  void Lay(std::string_view word) {
    while (!Match().field->IsEmpty()) game->Press(Key::Backspace);
    SetHand(word);
    Spell(word);
    // Gives the tiles time to come to rest before a sticker is tried on them.
    game->Wait(0.3f);
  }
};

TEST_P(StickersTest, ConvertersEnhanceTheTilesInTheField) {
  StartMatch();
  using enum EnhancementType;
  for (const auto& [name, type] : {std::pair{"Bust", Marble},
                                   {"Log", Wooden},
                                   {"Chalk", Blackboard},
                                   {"Crown", Gold},
                                   {"Jacket", Leather},
                                   {"Pillow", Velvet},
                                   {"Ring", Diamond},
                                   {"Screw", Rust}}) {
    Lay("at");
    Use(Grant(name));
    ASSERT_EQ(Match().field->Count(), 2);
    for (const Tile* tile : Match().field->OrderedContents())
      EXPECT_EQ(tile->Data.Enhancement->Type(), type) << name;
    // The sticker is used up, so the next pass starts with empty shelves.
    EXPECT_THAT(HeldItems(), IsEmpty());
  }
}

TEST_P(StickersTest, TileStickersNeedOneOrTwoRealTilesAtRest) {
  StartMatch();
  Item& bust = Grant("Bust");
  Item& crown = Grant("Crown");
  Item& mirror = Grant("Mirror");
  EXPECT_EQ(bust.NotUsableReason(), "Select at least one tile");
  EXPECT_FALSE(TryToUse(crown));

  Lay("cat");
  EXPECT_EQ(bust.NotUsableReason(), "Cannot select more than 2 tiles");
  EXPECT_EQ(mirror.NotUsableReason(), "Must select exactly 2 tiles");
  // An empty reason does not mean that an item is usable: Crown gives none for three tiles and is
  // still refused.
  EXPECT_EQ(crown.NotUsableReason(), "");
  EXPECT_FALSE(TryToUse(crown));

  Lay("a");
  game->Click(Match().DrawBlankButton);
  EXPECT_EQ(mirror.NotUsableReason(), "Cannot upgrade blank tiles");
  EXPECT_FALSE(TryToUse(bust));

  Lay("at");
  // Two real tiles would suit the Crown, and nothing waits after this click, so the scoring is
  // what stops it.
  game->Click(Match().submitButton);
  EXPECT_FALSE(TryToUse(crown)) << "the word is being scored";
  Settle();
  Lay("a");
  EXPECT_TRUE(TryToUse(crown));
}

TEST_P(StickersTest, ThePreviewFollowsWhatAStickerDoesToTheField) {
  StartMatch();
  Lay("qz");
  ASSERT_FALSE(Match().submitButton->Interactable);
  Use(Grant("Chalk"));
  // Both tiles are now Blackboard and can stand for other letters, so the preview must accept qz
  // without the word being laid again.
  EXPECT_TRUE(Match().submitButton->Interactable);

  Lay("at");
  const auto laid = Match().field->OrderedContents();
  laid[0]->Enhance(EnhancementType::Gold);
  Use(Grant("Mirror"));
  EXPECT_EQ(laid[0]->SpriteRenderer->Sprite, laid[1]->SpriteRenderer->Sprite) << "it still looks like gold";
  // The left tile has become a copy of the right one, so its gold is gone along with its a. As tt
  // is not a word, the submit button closes.
  EXPECT_EQ(LettersOf(*Match().field), "tt");
  EXPECT_FALSE(Match().submitButton->Interactable);

  Lay("at");
  const int tiles = Match().BagSize();
  Use(Grant("Trash"));
  // BagSize counts the tiles in the field too, so destroying the two laid ones lowers it by 2.
  EXPECT_EQ(Match().BagSize(), tiles - 2);
  EXPECT_FALSE(Match().submitButton->Interactable);
}

TEST_P(StickersTest, ChiliEraserAndPoolBallsChangeTheMatch) {
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 1); });
  Item& chili = Grant("Chili");
  Item& eraser = Grant("Eraser");
  EXPECT_FALSE(TryToUse(chili));
  EXPECT_FALSE(TryToUse(eraser));
  Walk();

  Use(eraser);
  EXPECT_EQ(Match().BlanksRemainingText->Text, "4");
  Use(chili);
  // Chili adds 50 to the mult, for 20 * 52 = 1,040. The next cat earns 35 * 3 = 105, so the 50
  // lasted for one word, while the 3-Ball has raised three letters from 15 x 2 to 30 x 3.
  EXPECT_EQ(PlayWord("cat"), (15 + 5) * (2 + 50));
  Use(Grant("3-Ball"));
  // Lets the effect of the ball play out, so that the next word is scored at the raised level.
  game->Wait(3);
  EXPECT_EQ(PlayWord("cat"), (30 + 5) * 3);
  EXPECT_EQ(Game().BallUseCount, 1);

  Item& lateChili = Grant("Chili");
  Lay("cat");
  game->Click(Match().submitButton);
  EXPECT_EQ(lateChili.NotUsableReason(), "Wait for the tiles to settle");
  EXPECT_FALSE(TryToUse(lateChili)) << "the word being scored has taken its mult";
  Settle();
  // The refused Chili must not have left any mult behind for the word that follows.
  EXPECT_EQ(Match().TemporaryMult, 0);
  EXPECT_TRUE(TryToUse(lateChili));
  EXPECT_EQ(PlayWord("cat"), (30 + 5) * (3 + 50));
}

TEST_P(StickersTest, SwordNeedsABossInARunningMatch) {
  StartRun([](SaveData& save) {
    StandAt(save, 0, 3, 2);
    // This boss refuses tea, so the submit button opening under the laid word shows that its rule
    // is gone.
    CellOf(save, 3, 3).BossType = BossType::SilentKiller;
  });
  Item& sword = Grant("Sword");
  EXPECT_FALSE(TryToUse(sword));
  Walk();
  Lay("tea");
  ASSERT_FALSE(Match().submitButton->Interactable);
  EXPECT_TRUE(TryToUse(sword));
  EXPECT_TRUE(Match().submitButton->Interactable);

  // After continuing, the match has to be walked into again. Once it is won there is nothing left
  // for a Sword to do, even though the square had a boss.
  QuitAndContinue();
  Walk();
  WinMatch();
  EXPECT_FALSE(TryToUse(Grant("Sword")));
}

TEST_P(StickersTest, CompassReplaysTheLastMatchButOnlyFromTheBoard) {
  StartRun();
  Item& compass = Grant("Compass");
  EXPECT_EQ(compass.NotUsableReason(), "Cannot replay first square");
  Walk();
  EXPECT_FALSE(TryToUse(compass));
  WinMatch();
  Collect();
  EXPECT_FALSE(TryToUse(compass));
  LeaveShop();

  const Item& second = Grant("Compass");
  // The replay is under way until its match opens. In that time a second Compass is refused and
  // the arrow key must not move the player.
  compass.Use();
  EXPECT_FALSE(second.IsUsable());
  game->Press(Key::Right);
  game->Wait(2);
  EXPECT_TRUE(Match().InMatch);
  // The first match was on (0, 1), so the replay ends on that square again, and the next walk goes
  // on to (0, 2) as it would have without the replay.
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 1));
  Settle();
  WinMatch();
  Collect();
  LeaveShop();
  Walk();
  EXPECT_EQ(Walker().PlayerCoordinates, Vec2Int(0, 2));
}

TEST_P(StickersTest, StampTurnsTheMatchesAheadIntoEventsForGood) {
  StartShop();
  Item& stamp = Grant("Stamp");
  EXPECT_FALSE(TryToUse(stamp));
  LeaveShop();
  EXPECT_TRUE(TryToUse(stamp));

  // The run is read back from the save here, so the checks below show that the changed squares
  // were stored as well as displayed.
  QuitAndContinue();
  EXPECT_THAT(HeldItems(), IsEmpty());
  for (const Direction direction : {Direction::Right, Direction::Up}) {
    EXPECT_EQ(Walker().NextSlot(direction)->Type, LevelManager::Type::Random);
    EXPECT_TRUE(Walker().NextSlot(direction)->QuestionMarkLevel);
  }
  EXPECT_EQ(Grant("Stamp").NotUsableReason(), "No valid squares to convert");
}

TEST_P(StickersTest, CoinDoublesTheMoneyOrLeavesIt) {
  StartRun();
  std::set<int> outcomes;
  for (int flip = 0; flip < 12; ++flip) {
    // Sets the money to 7 whatever the last flip left, so the outcomes can be compared with just 7
    // and 14.
    Game().ModMoney(7 - Game().Money);
    Use(Grant("Coin"));
    outcomes.insert(Game().Money);
  }
  EXPECT_THAT(outcomes, ElementsAre(7, 14));
}

TEST_P(StickersTest, MushroomRaisesTheFirstKnickKnackUpToLegendary) {
  StartRun();
  Item& first = Grant("Mushroom");
  EXPECT_EQ(first.NotUsableReason(), "No knick knacks to upgrade");
  Grant("Watermelon");
  Grant("Steak");
  // Looks up the first knick-knack afresh on each call, because an upgrade puts a different item
  // in its place.
  const auto firstRarity = [] { return PersistentZone::Instance().OrderedContents().front()->Rarity; };

  Use(first);
  EXPECT_EQ(firstRarity(), RarityLevel::Rare);
  EXPECT_FALSE(Match().allWordsAreNouns);
  Use(Grant("Mushroom"));
  EXPECT_EQ(firstRarity(), RarityLevel::Legendary);
  EXPECT_FALSE(TryToUse(Grant("Mushroom")));
  // The upgraded item keeps the first place, and the third Mushroom is still there because it was
  // refused.
  EXPECT_THAT(HeldItems(), ElementsAre(testing::_, "Steak", "Mushroom"));
}

TEST_P(StickersTest, PoolCueMakesAsManyBallsAsFit) {
  StartRun();
  Item& second = Grant("Pool Cue");
  Use(Grant("Pool Cue"));
  // The used cue gives up its own place. Of three places the other cue takes one, which leaves two
  // for balls; the second cue frees one more and so makes one ball.
  EXPECT_THAT(HeldItems(), ElementsAre("Pool Cue", EndsWith("-Ball"), EndsWith("-Ball")));
  Use(second);
  EXPECT_THAT(HeldItems(), ElementsAre(EndsWith("-Ball"), EndsWith("-Ball"), EndsWith("-Ball")));
}

// A sticker that could change the word being scored waits for it, so that the moment of its use changes
// nothing; the others go at once.
TEST_P(StickersTest, WhatCouldChangeTheWordBeingScoredWaitsForIt) {
  // The effect is asked about once the sticker has been used. Coin always answers true there,
  // because a flip may leave the money as it was.
  struct Case {
    const char* sticker;
    std::vector<const char*> held;
    BossType boss;
    bool waits;
    std::function<bool()> tookEffect;
  };
  const auto holds = [](std::string_view name) { return PersistentZone::Instance().GetItem(name) != nullptr; };
  const Case cases[] = {
      // The boss's rule comes last, and the purse counts the money and the rack the balls on their turn.
      {"Sword", {}, BossType::ShortWordPunisher, true, [] { return !Match().CurrentBoss; }},
      {"Mushroom", {"Watermelon"}, BossType::None, true, [&] { return !holds("Watermelon"); }},
      {"Coin", {"Purse"}, BossType::None, true, [] { return true; }},
      {"3-Ball", {"Pool Rack"}, BossType::None, true, [] { return Game().BallUseCount == 1; }},
      {"Eraser", {}, BossType::None, false, [] { return Match().CurrentBlanks == 3 + 1; }},
      {"Pool Cue", {}, BossType::None, false, [] { return HeldItems().size() == 2; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sticker);
    StartRun([&](SaveData& save) {
      StandAt(save, 0, 3, 2);
      CellOf(save, 3, 3).BossType = test.boss;
    });
    Walk();
    for (const char* name : test.held) Grant(name);
    Game().ModMoney(10);
    // Played with the held items and the money in place, as the measure for the second word. Under
    // ShortWordPunisher it is 0, so a Sword that acted too early would show as a score above 0.
    const uint64_t alone = PlayWord("cat");

    const Ref<Item> sticker = Grant(test.sticker);
    SetHand("cat");
    Spell("cat");
    game->Click(Match().submitButton);
    game->Wait(0.5f);
    if (test.waits) {
      EXPECT_EQ(sticker->NotUsableReason(), "Wait for the tiles to settle");
      const bool went = TryToUse(*sticker);
      EXPECT_FALSE(went);
      Settle();
      EXPECT_EQ(Match().Score, 2 * alone) << "the word scored as it would have without";
      // A sticker that went against expectation may be destroyed already, and the steps below
      // would use it through an empty reference.
      if (went) continue;
    }
    EXPECT_TRUE(TryToUse(*sticker));
    EXPECT_TRUE(test.tookEffect());
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(On, StickersTest, testing::Bool(), PlatformName);

}  // namespace
}  // namespace odds
