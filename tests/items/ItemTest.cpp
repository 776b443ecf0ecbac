// Buying, handling, using, selling and saving items.
#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "items/ItemDB.h"
#include "items/ItemWrapper.h"
#include "match/ConsumableZone.h"
#include "match/MobileActionZone.h"
#include "match/PersistentZone.h"
#include "presentation/DraggableVisual.h"
#include "presentation/TooltipManager.h"
#include "run/ItemSaveState.h"
#include "run/SaveManager.h"
#include "scenes/ItemTables.h"
#include "support/GameTest.h"
#include "words/Letters.h"

namespace odds {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A point where no item lies, so a press there counts as a press beside everything.
constexpr Vec2 kBareTable{-17, -9};

// Returns pointers that outlive the loop variable, so the tables must be views of rows that stay
// in place.
std::vector<const ItemTemplate*> EveryItem() {
  std::vector<const ItemTemplate*> rows;
  for (const auto table : {KnickKnackTable(), ConsumableTable()}) {
    for (const ItemTemplate& row : table) rows.push_back(&row);
  }
  return rows;
}

// Offers are built straight on a stand without opening a shop. Offer takes the marking method as a
// parameter, so one helper makes items for sale, free ones and, with Deselect, ones that carry no
// offer.
class Items : public GameTest {
 protected:
  // Lays an item on the table as the shop would.
  Item& Offer(const ItemTemplate* row, void (Draggable::*mark)()) {
    Item& item = Instantiate(*row, &World::Current().SceneRoot().AddChild("Stand", {17, -3}));
    (item.*mark)();
    item.Enabled = false;
    game->Wait(0.3f);
    // The reference stays good only as long as the item lives; a test that sells or uses the item
    // up needs a Ref instead.
    return item;
  }
  Item& Offer(std::string_view knickKnack, void (Draggable::*mark)()) {
    return Offer(ItemDB::Instance().RollPersistentByName(knickKnack), mark);
  }
  void StartWith(int money) {
    StartRun([money](SaveData& save) { save.Money = money; });
  }
  void ClickBareTable() {
    game->PointerDown(kBareTable);
    game->PointerUp();
  }
};

TEST_F(Items, AClickBuysAnOfferTakesAFreeOneAndNeverBuysAnythingElse) {
  StartWith(10);
  Item& bought = Offer("Anchor", &Draggable::MarkBuyable);
  game->Click(bought);
  // Anchor costs 4, and 10 - 4 = 6. The same click must not open the panel of the new item as
  // well.
  EXPECT_EQ(Game().Money, 6);
  EXPECT_FALSE(bought.Wrapper->IsShown());
  game->Click(Offer("Joker", &Draggable::MarkTakable));

  // From here on nothing is for sale. Clicking, selecting or even calling Buy on an owned item
  // must not charge again, and neither may a click on the unmarked Bat.
  game->Click(bought);
  bought.Select();
  bought.Buy(/*charge=*/true);
  game->Click(Offer("Bat", &Draggable::Deselect));
  EXPECT_EQ(Game().Money, 6);
  EXPECT_THAT(HeldItems(), ElementsAre("Anchor", "Joker"));
}

TEST_F(Items, AnOfferIsRefusedWithoutTheMoneyOrTheRoom) {
  StartWith(3);
  Item& offer = Offer("Anchor", &Draggable::MarkBuyable);
  game->Click(offer);
  EXPECT_THAT(HeldItems(), IsEmpty());

  // The money now covers the price of 4 exactly, so the full shelf is the one thing left to refuse
  // the sale.
  Game().ModMoney(1);
  for (int i = 0; i < 5; ++i) Grant("Bat");
  game->Click(offer);
  EXPECT_EQ(Game().Money, 4);
  EXPECT_EQ(PersistentZone::Instance().CountText->Text, "5/5");
  // An item refused for lack of room must not have started to work on the game either.
  EXPECT_FALSE(offer.IsActivated());

  PersistentZone::Instance().ClearAllItems();
  game->Click(offer);
  EXPECT_EQ(Game().Money, 0);
  EXPECT_EQ(PersistentZone::Instance().CountText->Text, "1/5");
}

TEST_F(Items, AnOfferThatIsUsedAtOnceIsPaidForOnceAndNeedsNoRoom) {
  StartWith(20);
  // Three stickers fill the shelf for consumables, so the ball could not be bought if it had to be
  // stored.
  for (int i = 0; i < 3; ++i) Grant("Coin");
  Item& ball = Offer(ItemDB::Instance().RollPoolBallByName("3-Ball"), &Draggable::MarkBuyable);
  ball.UseImmediately = true;
  int sales = 0;
  ball.OnBuyEvent.Add(&ball, [&sales] { ++sales; });
  game->Click(ball);
  // A second purchase while the first is still being carried out must neither charge nor use the
  // ball again.
  ball.Buy(/*charge=*/true);
  // The sale is announced once the ball has been used and not at the click, so a listener must not
  // count on being told at once.
  EXPECT_EQ(sales, 0);
  game->Wait(4);
  EXPECT_EQ(sales, 1);
  EXPECT_EQ(Game().Money, 20 - ball.Price);
  EXPECT_EQ(Game().BallUseCount, 1);
}

TEST_F(Items, AUsedItemCanBeNeitherSoldNorSavedWhileItsEffectPlays) {
  StartWith(0);
  // Held through a Ref, because the ball is destroyed when its effect ends and the last check asks
  // for just that.
  const Ref<Item> ball = Grant("3-Ball");
  Use(*ball);
  ASSERT_TRUE(ball);
  // The ball still exists here but is already spent. Selling it would pay for a used item, a
  // second use would raise the level twice, and saving it would give it back on the next load.
  ball->Sell();
  ball->Use();
  SaveManager::Instance().SaveGame();
  EXPECT_THAT(Saved().ConsumableItemStates, IsEmpty());
  EXPECT_EQ(Game().Money, 0);
  EXPECT_EQ(Game().BallUseCount, 1);
  game->Wait(4);
  EXPECT_FALSE(ball);
}

TEST_F(Items, ThePlayButtonFollowsTheItemsUsability) {
  StartRun();
  Item& mushroom = Grant("Mushroom");
  // The button stays the same object while the panel is open, so the test can follow its state
  // without clicking the item again.
  Button& play = *mushroom.Wrapper->PlayButton;
  game->Click(mushroom);
  EXPECT_FALSE(play.Interactable);
  // Mushroom needs a knick-knack to upgrade. Granting one must wake the button of a panel that is
  // already open.
  Item& bat = Grant("Bat");
  EXPECT_TRUE(play.Interactable);

  bat.Sell();
  // The button still looks usable in this frame, so the click has to ask the item itself and not
  // rely on the state of the button.
  play.Click();  // before the button has caught up
  EXPECT_FALSE(mushroom.Used);
  game->Step();
  EXPECT_FALSE(play.Interactable);
}

TEST_F(Items, OnePanelIsOpenAtATimeAndARefreshLeavesItAsItIs) {
  StartWith(9);
  Item& card = Grant("Credit Card");
  Item& piano = Grant("Piano");
  const auto shown = [&] { return std::pair(card.Wrapper->IsShown(), piano.Wrapper->IsShown()); };

  game->Click(card);
  // Changes of money and of the shelves refresh the panels. The refresh must neither close the
  // open one nor open another.
  Game().ModMoney(-1);
  Grant("Bass Lines");
  EXPECT_EQ(shown(), std::pair(true, false));
  game->Click(piano);
  Game().ModMoney(-1);
  EXPECT_EQ(shown(), std::pair(false, true));
  EXPECT_EQ(piano.Wrapper->CostLabel->Text, "4");
  // A second click on the same item closes its panel, while a click on another item moves the
  // panel there.
  game->Click(piano);
  EXPECT_EQ(shown(), std::pair(false, false));
  game->Click(piano);
  ClickBareTable();
  EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Items, TooltipsKeepClearOfTheOpenPanel) {
  StartRun();
  Item& opened = Grant("Monkey Paw");
  Item& neighbour = Grant("Chip");
  game->Click(opened);
  // The backing is the visible area of the panel, so it is what a tooltip must not cover.
  const Rect panel = opened.Wrapper->Canvas->Find("Backing")->WorldRect();
  // The neighbour is tried too, because its tooltip could reach across the panel of the opened
  // item.
  for (Item* hovered : {&opened, &neighbour}) {
    game->Hover(*hovered);
    const Tooltip& tooltip = *TooltipManager::Instance().tooltip;
    // Makes sure that the tooltip belongs to the hovered item before its place is judged.
    ASSERT_EQ(tooltip.tooltipTitleText->Text, hovered->Name);
    EXPECT_TRUE(TooltipManager::Instance().IsShowing());
    EXPECT_FALSE(tooltip.rectTransform->WorldRect().Overlaps(panel));
  }
}

TEST_F(Items, OnAPhoneEachTapTogglesTheTooltipOnce) {
  options.Phone = true;
  StartRun();
  Item& anchor = Grant("Anchor");
  Item& bat = Grant("Bat");
  const TooltipManager& tooltips = TooltipManager::Instance();
  game->Click(anchor);
  EXPECT_TRUE(tooltips.IsShowing());
  // A tap on another item must move the tooltip there. If one tap were handled twice, it would
  // open and close again and nothing would show.
  game->Click(bat);
  EXPECT_TRUE(tooltips.IsShowing());
  EXPECT_EQ(tooltips.tooltip->tooltipTitleText->Text, "Bat");
  game->Click(bat);
  EXPECT_FALSE(tooltips.IsShowing());
  game->Hold(anchor);
  EXPECT_TRUE(tooltips.IsShowing());
}

// All that the player could tell a held item by.
std::string Portrait() {
  // Blanks, vowels and the noun rule belong to the game and not to an item. With them in the
  // portrait, an effect that was applied twice, lost or left behind is noticed too.
  std::string portrait = fmt::format("{} blanks, vowels {}, nouns {}", Table::Game().MaxBlanks, Letters::VOWELS,
                                     Table::Match().allWordsAreNouns);
  for (const ItemShelf* shelf :
       std::initializer_list<ItemShelf*>{&PersistentZone::Instance(), &ConsumableZone::Instance()}) {
    for (const Item* item : shelf->OrderedContents()) {
      portrait += fmt::format("\n{} {} {} {} {} {}: {}", item->Name, NameOf(item->Rarity),
                              item->Data.Edition->Name(), item->visual->spriteRenderer->Material != nullptr,
                              item->IsActivated(), item->CanBeSold, item->Description());
    }
  }
  return portrait;
}

TEST_F(Items, EveryItemComesBackFromTheSaveAsItWas) {
  StartRun();
  int made = 0;
  const auto rows = EveryItem();
  // The row advances in the inner loop, three at a time, because the shelf for consumables has
  // three places. The save is therefore tested with small groups and not with one item alone.
  for (auto row = rows.begin(); row != rows.end();) {
    PersistentZone::Instance().ClearAllItems();
    ConsumableZone::Instance().ClearAllItems();
    for (int i = 0; i < 3 && row != rows.end(); ++i, ++row) {
      Item& item = Grant((*row)->Name);
      EXPECT_NE(item.Description(), "") << item.Name;
      // Counts through the editions 1, 2, 3, 4, 0 and round again, so that neighbouring
      // knick-knacks carry different ones. Consumables are left without.
      if (!item.IsConsumable) item.ApplyEdition(static_cast<EditionType>(++made % 5));
      CustomData grown = item.SaveCustomData();
      // Gives the stored values something other than their start, since a value that was lost on
      // the way would otherwise look the same as one that was kept.
      for (auto& [key, value] : grown) value = 2.f;
      const std::string fresh = item.Description();
      item.LoadCustomData(grown);
      // The description must change exactly when the item has data of its own to store. An item
      // that keeps a value without showing it would fail here.
      EXPECT_EQ(item.Description() != fresh, !grown.empty()) << item.Name;
    }
    const std::string before = Portrait();
    SaveManager::Instance().SaveGame();
    // The items are destroyed and built anew, so no reference from the loop above may be used
    // after this.
    QuitAndContinue();
    EXPECT_EQ(Portrait(), before);
  }
}

TEST_F(Items, DamagedSavedValuesLeaveAKnickKnackAtItsStart) {
  StartRun();
  for (const char* damaged : {"many", "NaN", ""}) {
    const Item& item = *ItemDB::Instance().CreateItemFromSaveState(
        {"Anchor", EditionType{9}, RarityLevel::Common, {{"accumulatedMult", damaged}}});
    EXPECT_THAT(item.Description(), testing::EndsWith("+0 mult"));
    EXPECT_EQ(item.Data.Edition->Type(), EditionType::None);
  }
  // An unknown name yields no item at all, so whoever loads a save has to expect a null pointer.
  EXPECT_EQ(ItemDB::Instance().CreateItemFromSaveState({"9-Ball"}), nullptr);
  ExpectError("Could not find prefab for item: 9-Ball");
}

// Covers selling, moving and dragging on both layouts, mostly while a word is being scored.
// StartScoring stops in the middle of the scoring, Settle runs it to its end, and Says reads what
// a target shows in between.
class Selling : public BothPlatformsTest {
 protected:
  // Lays the word and plays it, and leaves it being scored.
  void StartScoring(std::string_view word, float seconds) {
    SetHand(word);
    Spell(word);
    game->Press(Key::Return);
    game->Wait(seconds);
  }
  // Drags it over its left-hand neighbour and lets go there.
  void MoveLeft(Item& knickKnack) {
    const auto held = PersistentZone::Instance().OrderedContents();
    const auto place = std::ranges::find(held, &knickKnack, &Ref<Item>::Get);
    // The first item has no neighbour to its left, and place[-1] would then read before the list.
    // A failed assertion ends this helper but not the test that called it.
    ASSERT_TRUE(place != held.begin() && place != held.end()) << "nothing lies to its left";
    // Goes a little past the centre of the neighbour, so that the drop clearly lies on its left
    // side.
    game->Drag(knickKnack, place[-1]->Position() - Vec2(1, 0));
    game->Wait(0.3f);
  }
  // The result is dereferenced at once, so the name must belong to a scene object that has a
  // MobileActionZone.
  static const MobileActionZone& Target(const char* name) {
    return *Scene::Find(name)->Get<MobileActionZone>();
  }
  // What a target says on the screen: its action or why not, and then its cost if it shows one.
  static std::string Says(const MobileActionZone& target) {
    std::string shown;
    for (const Label* label : {target.ActionText.Get(), target.ReasonText.Get()}) {
      // Hidden labels keep their old text, so only what is active counts. An action with a cost
      // reads Sell|2, and one without a cost reads Use|.
      if (label->Owner().IsActiveInScene()) shown += label->Text + "|";
    }
    if (target.CostObject->IsActiveInScene()) shown += target.CostText->Text;
    return shown;
  }
};

TEST_P(Selling, PaysHalfAndLeavesNoTraceOfAnyItem) {
  StartMatch();
  const std::string before = Portrait();
  const int blanks = Match().CurrentBlanks;
  const size_t entities = Entity::LivingCount();
  for (const ItemTemplate* row : EveryItem()) {
    SCOPED_TRACE(row->Name);
    const int money = Game().Money;
    Item& item = Grant(row->Name);
    // Shiny is put on as well, so that the sale has to undo the edition along with the effect of
    // the item itself.
    if (!item.IsConsumable) item.ApplyEdition(EditionType::Shiny);
    Sell(item);
    // Whole-number division, so an odd price is rounded down.
    EXPECT_EQ(Game().Money, money + row->Price / 2);
    EXPECT_EQ(Portrait(), before);
    EXPECT_EQ(Match().CurrentBlanks, blanks);
    // Counts the living entities, which shows a panel, a visual or another child that was left
    // behind by the sale.
    EXPECT_EQ(Entity::LivingCount(), entities);
  }
}

// While a word is scored, nothing that it reads can be sold or moved, so that the moment of a sale or a move
// makes no difference to that word. Once it is scored, all goes as before.
TEST_P(Selling, WhatTheScoredWordReadsWaitsUntilItIsScored) {
  struct Case {
    const char* what;
    std::vector<const char*> held;
    const char* handled;
    bool isMove;
    bool waits;
    std::vector<std::string> after;  // the shelves once it has gone
    int pays;
  };
  const Case cases[] = {
      {"selling a knick-knack", {"Steak"}, "Steak", false, true, {}, 2},
      // The Joker copies its left-hand neighbour on its turn.
      {"reordering the knick-knacks", {"Steak", "Joker"}, "Joker", true, true, {"Joker", "Steak"}, 0},
      {"selling a sticker that a Purse counts", {"Purse", "Chili"}, "Chili", false, true, {"Purse"}, 1},
      {"selling a sticker", {"Steak", "Chili"}, "Chili", false, false, {"Steak"}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartMatch();
    for (const char* name : test.held) Grant(name);
    Item* knickKnack = PersistentZone::Instance().GetItem(test.handled);
    // The item may lie on either shelf. The knick-knacks are searched first, and the Ref later
    // tells whether the item still exists.
    const Ref<Item> handled = knickKnack ? knickKnack : ConsumableZone::Instance().GetItem(test.handled);
    const auto handle = [&] { test.isMove ? MoveLeft(*handled) : Sell(*handled); };
    // The same word with the same items, played without any interference, is the measure for the
    // second one.
    const uint64_t alone = PlayWord("cat");
    const std::vector<std::string> before = HeldItems();
    const int money = Game().Money;

    StartScoring("cat", 0.2f);
    handle();
    if (test.waits) {
      EXPECT_EQ(HeldItems(), before);
      EXPECT_EQ(Game().Money, money);
      // The slot is the parent, so a local position of zero means that the item lies exactly in
      // its place.
      EXPECT_TRUE(handled && handled->LocalPosition() == Vec2()) << "back in its slot";
    } else {
      EXPECT_EQ(HeldItems(), test.after);
    }
    Settle();
    EXPECT_EQ(Match().Score, 2 * alone) << "the word scored as it would have without";
    // What was refused before has to work now. An item that was sold during the scoring is gone,
    // so it is not handled again.
    if (test.waits && handled) handle();
    EXPECT_EQ(HeldItems(), test.after);
    EXPECT_EQ(Game().Money, money + test.pays);
  }
}

// The refusal is shown as a sticker's is: the target says why, and the panel's button cannot be pressed. The
// tooltips can still be read.
TEST_P(Selling, ASaleThatMustWaitSaysSo) {
  StartMatch();
  Item& steak = Grant("Steak");
  // What the sell target says while the Steak is held over it. It is let go elsewhere.
  const auto sellTarget = [&] {
    const Vec2 start = game->PointOn(steak);
    const MobileActionZone& target = Target("SellZone");
    game->PointerDown(start);
    game->MoveTo(target.Position());
    game->Wait(0.1f);
    const std::string shown = Says(target);
    // Carries the Steak back before letting go, so that asking the target does not sell it and can
    // be repeated.
    game->MoveTo(start);
    game->PointerUp();
    game->Wait(0.3f);
    return shown;
  };
  const auto sellButton = [&] {
    // A click on an open panel would close it, so it is clicked only while the panel is hidden.
    if (!steak.Wrapper->IsShown()) game->Click(steak);
    return steak.Wrapper->SellButton->CurrentState();
  };
  const auto tooltipShows = [&] {
    game->Hover(steak);
    return TooltipManager::Instance().IsShowing();
  };

  StartScoring("cat", 0.2f);
  EXPECT_EQ(sellTarget(), "Wait for the tiles to settle|");
  // The sell button is checked on the layout without the phone controls; the sell target is
  // checked on both.
  if (!options.Phone) {
    EXPECT_EQ(sellButton(), Button::State::Disabled);
  }
  EXPECT_TRUE(tooltipShows());

  Settle();
  EXPECT_EQ(sellTarget(), "Sell|2");
  if (!options.Phone) {
    EXPECT_NE(sellButton(), Button::State::Disabled);
  }
}

// A target says at every moment what a drop there would do, however the game changes while the thing is held
// over it: here a word is scored, and a drag begins before it or during it.
TEST_P(Selling, ATargetSaysWhatADropWouldDoAllThroughTheDrag) {
  const struct {
    const char* item;
    const char* target;
    const char* says;
    int pays;
  } cases[] = {{"Steak", "SellZone", "Sell|2", 2}, {"Chili", "UseZone", "Use|", 0}};
  // Each item is held over the target twice: first picked up while a word is scored, then picked
  // up before the word is submitted.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.item);
    StartMatch();
    const Ref<Item> item = Grant(test.item);
    const MobileActionZone& target = Target(test.target);
    const Vec2 start = game->PointOn(*item);
    const auto holdOver = [&] {
      game->PointerDown(start);
      game->MoveTo(target.Position());
      game->Wait(0.1f);
    };

    StartScoring("cat", 0.2f);
    holdOver();
    EXPECT_EQ(Says(target), "Wait for the tiles to settle|");
    // The pointer does not move while the scoring ends, so the target has to update its text
    // without a new drag event.
    Settle();
    EXPECT_EQ(Says(target), test.says);
    EXPECT_EQ(target.Owner().Get<SpriteRenderer>()->Tint.A, target.ActiveAlpha) << "It glows on under the item";
    // Let go at the starting point, so that the item is still there for the second half.
    game->MoveTo(start);
    game->PointerUp();
    game->Wait(0.3f);

    SetHand("cat");
    Spell("cat");
    // Read after the first word, so that the difference at the end comes from the drop: 2 for the
    // Steak and 0 for the Chili.
    const int money = Game().Money;
    holdOver();
    EXPECT_EQ(Says(target), test.says);
    // The word is submitted by key while the pointer still holds the item, so the target changes
    // its answer in the middle of the drag.
    game->Press(Key::Return);
    game->Wait(0.2f);
    EXPECT_EQ(Says(target), "Wait for the tiles to settle|");
    Settle();
    EXPECT_EQ(Says(target), test.says);
    game->PointerUp();
    game->Wait(0.3f);
    EXPECT_FALSE(item) << "the drop did what the target said";
    EXPECT_EQ(Game().Money, money + test.pays);
  }
}

// A target that closes while the thing is held over it, and opens again once it has been moved away, takes no
// drop elsewhere. A Crown's use target is there only while one or two tiles are in the field.
TEST_P(Selling, ATargetThatClosedUnderTheItemTakesNoDropElsewhere) {
  StartMatch();
  const Ref<Item> crown = Grant("Crown");
  const MobileActionZone& target = Target("UseZone");
  SetHand("cat");
  // One tile in the field is enough to open the use target for the Crown.
  Spell("a");
  const Vec2 start = game->PointOn(*crown);
  game->PointerDown(start);
  game->MoveTo(target.Position());
  game->Wait(0.1f);
  EXPECT_EQ(Says(target), "Use|");
  // Takes away the only tile, so the target closes while the Crown is still held over it.
  game->Press(Key::Backspace);
  game->Wait(0.2f);
  EXPECT_FALSE(target.IsOpen());
  game->MoveTo({0, 1});
  game->Wait(0.1f);
  // The target opens again while the Crown is far from it. Had it kept the Crown from before it
  // closed, letting go here would use it.
  game->Type("a");
  game->Wait(0.2f);
  EXPECT_EQ(Says(target), "Use|") << "open again, away from the Crown";
  game->PointerUp();
  game->Wait(0.3f);
  EXPECT_TRUE(crown) << "not used";
  EXPECT_TRUE(crown && crown->LocalPosition() == Vec2()) << "back in its slot";
}

INSTANTIATE_TEST_SUITE_P(On, Selling, testing::Bool(), PlatformName);

}  // namespace
}  // namespace odds
