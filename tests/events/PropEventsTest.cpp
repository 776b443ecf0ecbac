/*
 * Plays the events that have props, such as a stew, a wheel or a printer, and disturbs them on the
 * way: buttons are pressed twice, items are sold in the middle and runs are quit. What is held and
 * what was saved must agree afterwards. StartBefore lays out three copies of an event that share
 * one stage, so each further Walk is a new visit that also shows whether the stage was reset.
 */
#include <algorithm>

#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "events/EventTest.h"
#include "items/ItemDB.h"
#include "match/ConsumableZone.h"
#include "presentation/Juice/FancyText.h"
#include "presentation/Notecard.h"
#include "run/events/GiftExchangeEvent.h"
#include "run/events/ItemOffer.h"
#include "run/events/StickerPrinter.h"
#include "run/events/Wheel.h"
#include "run/events/WheelEvent.h"
#include "run/shop/RewardSlot.h"

namespace odds {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class PropEvents : public EventTest {
 protected:
  static Names SavedKnickKnacks() {
    Names names;
    for (const ItemSaveState& item : Saved().PersistentItemStates) names.push_back(item.Name);
    return names;
  }

  // Picks the item closest to the pointer by position, not by asking the wheel for its result. The
  // wheel must still hold its items, since the minimum of an empty range is undefined.
  Item& PrizeAtPointer() const {
    const auto& event = dynamic_cast<WheelEvent&>(Stage());
    const auto distance = [&](const Item* item) {
      return glm::distance(item->Position(), event.Pointer->Position());
    };
    return *std::ranges::min(event.WheelObject->Owner().GetAllBelow<Item>(), {}, distance);
  }
};
INSTANTIATE_TEST_SUITE_P(On, PropEvents, testing::Bool(), PlatformName);

TEST_P(PropEvents, TheStewCannotBeSkippedOnceStirredAndGivesEveryTileBack) {
  StartBefore("TileStew", [](SaveData& save) {
    save.TileStates = {
        {.Letter = 'q', .Points = 7, .EnhancementType = EnhancementType::Blackboard},
        {.Letter = 'a', .Points = 40, .Mult = 5, .TimesMult = 2},
        {.Letter = ' ', .Location = TileLocation::Discard},
    };
  });
  const Tile& first = *Match().bag->draggables.front();
  // Remembers the draw orders of a tile's sprite and letter, which must be the same again once the
  // stew has given the tile back.
  const auto orders = [&] { return std::pair(first.SpriteRenderer->Order, first.letterText->Order); };
  const auto ordersBefore = orders();
  Walk();
  Answer("SkipButton");
  EXPECT_EQ(Saved().TileStates.at(1).Points, 40);

  Walk();
  Choose("StirButton");
  game->Wait(0.5f);
  // Half a second into the stirring neither button may work: a skip would cut it short, and a
  // second stir would add the points twice.
  Prod("SkipButton");
  Prod("StirButton");
  AwaitBoard();
  const auto tiles = Saved().TileStates;
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0].Letter, 'q');
  // The enhanced q keeps its letter and goes from 7 to 22 points. The other two become letters
  // worth their usual points plus 15, so the 40 points and the multipliers of the old a are gone.
  EXPECT_EQ(tiles[0].Points, 22);
  for (const TileSaveState& tile : {tiles[1], tiles[2]}) {
    EXPECT_NE(tile.Letter, ' ');
    EXPECT_EQ(tile.Points, TileData::Of(tile.Letter).Points + 15);
    EXPECT_EQ(std::pair(tile.Mult, tile.TimesMult), std::pair(0, 1.f));
  }
  // The tile that came from the discard goes back there and not into the bag.
  EXPECT_EQ(Match().discardZone->Count(), 1);
  EXPECT_EQ(orders(), ordersBefore);
  Walk(LevelManager::Direction::Up);
  EXPECT_TRUE(game->CanReach(first));
  ExpectError("No tiles found in bag");  // three do not fill a hand
}

TEST_P(PropEvents, QuittingHalfWayThroughAnEventLosesNothing) {
  for (const auto& [name, button] :
       {std::pair("TileStew", "StirButton"), {"GiftExchange", "SwapButton"}, {"PrizeWheel", "SpinButton"}}) {
    SCOPED_TRACE(name);
    StartBefore(name, [](SaveData& save) { save.TileStates = {{.Letter = 'a'}, {.Letter = 'b'}}; });
    Grant("Crayon");
    Walk();
    Answer("SkipButton");
    Walk();
    Choose(button);
    game->Wait(1.5f);
    Game().GoToMainMenu();
    // Ten seconds in the menu give anything still pending from the abandoned event time to run
    // before the run is loaded again.
    game->Wait(10);
    QuitAndContinue();
    EXPECT_THAT(HeldItems(), ElementsAre("Crayon"));
    EXPECT_EQ(LettersOf(*Match().bag), "ab");
  }
}

TEST_P(PropEvents, EverySaleBegunAtThePiggyBankPaysFourfoldBeforeTheSave) {
  StartBefore("PiggyBank");
  Item& crayon = Grant("Crayon");
  Item& anchor = Grant("Anchor");
  Item& coin = Grant("Coin");
  // Prices are read beforehand, since the items are gone once sold.
  const int crayonValue = crayon.GetSellPrice();
  const int anchorValue = anchor.GetSellPrice();
  const int coinValue = coin.GetSellPrice();
  Walk();
  Sell(coin);
  Sell(crayon);
  // Leaving right after the sales starts the exit while money is still on its way; the board may
  // not return, nor the save be written, before all of it has arrived.
  Prod("SellButton");
  EXPECT_LT(Game().Money, 20 + 4 * (crayonValue + coinValue)) << "the last sale should still be in flight";
  AwaitBoard();
  EXPECT_EQ(Saved().Money, 20 + 4 * (crayonValue + coinValue));
  EXPECT_THAT(SavedKnickKnacks(), ElementsAre("Anchor"));

  const int before = Game().Money;
  Sell(anchor);
  // Back on the board an item fetches its plain price again, so the fourfold rate must end with
  // the event.
  EXPECT_EQ(Game().Money, before + anchorValue);

  Walk();
  Sell(Grant("Crayon"));
  Answer("SellButton");
  EXPECT_EQ(Saved().Money, before + anchorValue + 4 * crayonValue);
}

TEST_P(PropEvents, TheExchangeSwapsWhatStandsFirstAndNothingCanDisturbIt) {
  StartBefore("GiftExchange");
  Item& crayon = Grant("Crayon");
  Item& anchor = Grant("Anchor");
  Walk();
  // Dropping the anchor to the left of the crayon puts it first, so the anchor is swapped and the
  // crayon stays.
  game->Drag(anchor, crayon.Position() - Vec2(1, 0));
  Choose("SwapButton");
  Prod("SkipButton");

  const Object& stage = Stage().Owner();
  // Until the new item is on the shelf, whatever is still on the stage can be neither reached nor
  // sold. The check for the board also ends the loop if the event finishes without a gift.
  while (HeldItems().size() < 2) {
    ASSERT_FALSE(Walker().IsBoardInView());
    for (const Item* boxed : stage.GetAllBelow<Item>())
      ASSERT_FALSE(game->CanReach(*boxed) || boxed->CanBeSold);
    game->Wait(0.2f);
  }
  AwaitBoard();
  const auto saved = Saved().PersistentItemStates;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].Rarity, RarityLevel::Rare);
  EXPECT_EQ(saved[1].Name, "Crayon");

  Walk();
  Answer("SwapButton");
  // The rare item from the first visit stands first now and is swapped for a legendary one.
  EXPECT_EQ(Saved().PersistentItemStates.at(0).Rarity, RarityLevel::Legendary);
}

TEST_P(PropEvents, AnExchangeWithNothingToGiveHandsTheOldOneBack) {
  StartBefore("GiftExchange");
  const int blanks = Game().MaxBlanks;
  Grant("Faceless Doll");
  // With the table empty there is nothing to give in return, so the doll comes back. Its bonus of
  // five blanks must count exactly once after leaving and returning.
  ItemDB::Instance().KnickKnacksTable.clear();
  Walk();
  Answer("SwapButton");
  EXPECT_THAT(SavedKnickKnacks(), ElementsAre("Faceless Doll"));
  EXPECT_EQ(Game().MaxBlanks, blanks + 5);
}

TEST_P(PropEvents, SellingTheOnlyKnickKnackTurnsSwapIntoContinue) {
  StartBefore("GiftExchange");
  Item& crayon = Grant("Crayon");
  Walk();
  const auto& event = dynamic_cast<GiftExchangeEvent&>(Stage());
  EXPECT_EQ(event.ButtonText->Text, "Swap");
  Sell(crayon);
  game->Wait(1);
  EXPECT_EQ(event.ButtonText->Text, "Continue");
  EXPECT_EQ(event.Notecard->Body->String(), "Next time, bring a Knick Knack...");
  // The button keeps its object name when its label changes, and pressing it now just ends the
  // event.
  Answer("SwapButton");
  EXPECT_THAT(SavedKnickKnacks(), IsEmpty());
}

TEST_P(PropEvents, TheWheelGivesWhatStopsInTheMiddleOfThePointerOnEveryVisit) {
  StartBefore("PrizeWheel");
  auto& event = dynamic_cast<WheelEvent&>(Stage());
  Wheel& wheel = *event.WheelObject;
  Grant("Crayon");
  // Slices 5, 3 and then 2 come to the pointer, and the last is the bankruptcy.
  for (const float slices : {13.f, 14.f, 13.f}) {
    // Equal limits take the chance out of the spin. A spin of 13 slices is two full turns and one
    // slice more; the wheel stays where it stopped, so the next visit starts from there.
    wheel.MinSpins = wheel.MaxSpins = slices / 6;
    Names expected = HeldItems();
    Walk();
    ASSERT_EQ(wheel.Owner().GetAllBelow<Item>().size(), 6u);
    Choose("SpinButton");
    Prod("SkipButton");
    // The prize is read shortly before the spin ends, while it is still on the wheel and already
    // almost at rest.
    game->Wait(wheel.SpinDuration - 0.3f);
    const Item& prize = PrizeAtPointer();
    EXPECT_NEAR(prize.Position().y, event.Pointer->Position().y, 0.2f);
    // The bankruptcy is no prize: it empties the shelf, including what earlier spins brought.
    prize.Name == "Bankrupt" ? expected.clear() : expected.push_back(prize.Name);
    AwaitBoard();
    EXPECT_EQ(SavedKnickKnacks(), expected);
  }
  EXPECT_THAT(HeldItems(), IsEmpty());
}

TEST_P(PropEvents, AFullShelfRefusesAGiftUntilSomethingIsSold) {
  for (const auto& [name, button] : {std::pair("PrizeWheel", "SpinButton"), {"PromiseOffer", "TakeButton"}}) {
    SCOPED_TRACE(name);
    StartBefore(name);
    for (const char* other : {"Crayon", "Anchor", "Bat", "Mask"}) Grant(other);
    Item& last = Grant("Radio");
    const Names held = HeldItems();
    Walk();
    // Five items fill the shelf, so this press must start nothing and leave the event open to be
    // skipped.
    Choose(button);
    game->Wait(1);
    Answer("SkipButton");
    EXPECT_EQ(SavedKnickKnacks(), held);

    Walk();
    Choose(button);
    // The sale makes room during the same visit, so the button that was refused a moment ago must
    // work now.
    Sell(last);
    Answer(button);
    EXPECT_NE(SavedKnickKnacks().size(), 4u) << "a prize fills the shelf again, a bankruptcy clears it";
  }
}

TEST_P(PropEvents, TheBallRaisesTheMostPlayedLengthByThreeAtEachShake) {
  StartBefore("Magic8Ball");
  // Length 5 has been played most, so it is the one to gain levels: 3 at each of two shakes, 6 in
  // all. The second press during a shake must not count.
  Game().WordLengthPlayCount[3] = 1;
  Game().WordLengthPlayCount[5] = 2;
  const int level = Game().WordLengthLevels[5].level;
  for (const int gained : {3, 6}) {
    Walk();
    Choose("ShakeButton");
    game->Wait(2);
    Prod("ShakeButton");
    AwaitBoard();
    EXPECT_EQ(Saved().BallUseCount, gained);
  }
  QuitAndContinue();
  EXPECT_EQ(Game().WordLengthLevels[5].level, level + 6);
}

TEST_P(PropEvents, APoolBallUsedOverTheBallsUpgradeDoesNotStrandTheEvent) {
  StartBefore("Magic8Ball");
  Item& poolBall = Grant("2-Ball");
  Walk();
  Choose("ShakeButton");
  game->Wait(3.6f);
  // The pool ball is used while the event's own upgrade is under way. Its one use is added to the
  // shake's three, and the board has to come back all the same.
  Use(poolBall);
  AwaitBoard();
  EXPECT_EQ(Saved().BallUseCount, 4);
}

TEST_P(PropEvents, AnOfferTakesOneAnswerAndShowsItsFigureAgain) {
  for (const auto& [name, item] : {std::pair("DollOffer", "Faceless Doll"), {"PromiseOffer", "Promise"}}) {
    SCOPED_TRACE(name);
    StartBefore(name);
    Walk();
    const Object& figure = *dynamic_cast<ItemOffer&>(Stage()).Figure;
    const auto pose = [&] {
      return std::tuple(figure.IsActiveInScene(), figure.Position(), figure.LocalScale());
    };
    const auto firstPose = pose();
    Choose("TakeButton");
    // Neither a second take nor a skip may count after the first answer, so exactly one item is
    // handed over.
    Prod("TakeButton");
    Prod("SkipButton");
    AwaitBoard();
    EXPECT_THAT(SavedKnickKnacks(), ElementsAre(item));

    Walk();
    // Taking the item may have moved, scaled or hidden the figure; the next visit must find it as
    // it was at first.
    EXPECT_EQ(pose(), firstPose);
    Answer("SkipButton");
    EXPECT_THAT(SavedKnickKnacks(), ElementsAre(item));
  }
}

TEST_P(PropEvents, ThePrinterCountsFromZeroAndHoldsItsButtonBackOnEveryVisit) {
  StartBefore("StickerPrinter");
  const auto& printer = dynamic_cast<StickerPrinter&>(Stage());
  const auto enter = [&] {
    Walk();
    // The button must be locked again on each entry, although the visit before left it usable.
    EXPECT_FALSE(printer.SkipButton->Interactable);
    Await("the stickers", [&] { return printer.SkipButton->Interactable; });
    game->Wait(1);
    EXPECT_EQ(printer.PrinterText->String(), "Printing...");
  };
  const auto take = [&](int cell) {
    Draggable& sticker = *printer.Cells.at(cell).Slot->Offer();
    // The cell must still hold its sticker. On a phone it is dragged to the buy zone, elsewhere a
    // click buys it.
    options.Phone ? game->Drag(sticker, "BuyZone") : game->Click(sticker);
    game->Wait(0.5f);
  };

  enter();
  take(0);
  take(2);
  Answer("SkipButton");
  EXPECT_EQ(Saved().ConsumableItemStates.size(), 2u);

  enter();
  take(0);
  // Two stickers from the first visit and one from this fill the shelf, so this take is refused
  // and the sticker stays in its cell.
  take(1);  // for which there is no room
  EXPECT_FALSE(Walker().IsBoardInView());
  for (int sold = 0; sold < 2; ++sold) Sell(*ConsumableZone::Instance().OrderedContents().front());
  take(1);
  // This empties the last cell, and the event ends without the skip button. Two held, one more,
  // two sold and two more make the three that are saved.
  take(2);
  AwaitBoard();
  EXPECT_EQ(Saved().ConsumableItemStates.size(), 3u);
  EXPECT_EQ(Saved().EndRoundData.StickersBought, 2 + 3) << "the last take is saved with the rest";
}

}  // namespace
}  // namespace odds
