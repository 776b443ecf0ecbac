/*
 * Drives the shop, its packs and its drop targets through pointer and keys, and judges the outcome
 * by money, held items and bag size. Each test starts in an open shop with $50; those that need
 * known prices put offers into cells with Stock. Open buys a pack and hands back its reward stage,
 * and AwaitShop must follow a choice or a skip before the shop is used again. ShopTest runs with
 * both parameter values, DropTargetsTest with true alone.
 */
#include <set>

#include "engine/draw/Label.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "items/ItemDB.h"
#include "match/ActionZoneManager.h"
#include "match/ConsumableZone.h"
#include "match/MobileActionZone.h"
#include "presentation/DraggableVisual.h"
#include "run/shop/RewardManager.h"
#include "run/shop/RewardSlot.h"
#include "run/shop/ShopBoard.h"
#include "run/shop/ShopManager.h"
#include "run/shop/ShopSlot.h"
#include "support/GameTest.h"

namespace odds {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row per pack: the name it is sold under, the scene object that holds its reward stage, the
// number of cells on that stage and the dollars paid for skipping it.
struct PackKind {
  const char* Name;
  const char* Stage;
  int Cells;
  int SkipPay;
};
constexpr PackKind kKnickKnacks{"Knick Knack Pack", "KnickKnackRewardManager", 3, 2};
constexpr PackKind kLetters{"Letter Pack", "TileRewardManager", 4, 2};
constexpr PackKind kPoolBalls{"Pool Ball Pack", "PoolballRewardManager", 3, 2};
constexpr PackKind kStickers{"Sticker Pack", "StickerSheetRewardManager", 3, 0};
constexpr PackKind kPacks[] = {kKnickKnacks, kLetters, kPoolBalls, kStickers};

class ShopTest : public BothPlatformsTest {
 protected:
  void SetUp() override {
    StartShop();
    SetMoney(50);
  }

  static ShopManager& Shop() { return ShopManager::Instance(); }
  static ShopSlot& ItemCell(int index) { return *Shop().ShopItemBoard->Slots[index]; }
  static ShopSlot& PackCell() { return *Shop().ShopPackBoard->Slots[0]; }
  static RewardStage& StageOf(const PackKind& pack) { return *Scene::Find(pack.Stage)->Get<RewardStage>(); }
  static void SetMoney(int money) { Game().ModMoney(money - Game().Money); }

  // Items, tiles and levels together: every reward adds exactly one.
  static int Possessions() {
    int count = static_cast<int>(HeldItems().size()) + Match().BagSize();
    for (const auto& [length, level] : Game().WordLengthLevels) count += level.level;
    return count;
  }

  Draggable& Stock(ShopSlot& cell, Draggable& offer) {
    cell.RegisterItem(ShopSlot::SlotType::Consumable, offer.Owner(), offer.GetBuyPrice());
    game->Wait(0.3f);
    return offer;
  }
  Draggable& Stock(ShopSlot& cell, std::string_view name) {
    // The name is looked up among the persistent items first, then among the consumables. It must
    // belong to one of the two: the second result is dereferenced as it comes.
    const ItemTemplate* row = ItemDB::Instance().RollPersistentByName(name);
    return Stock(cell, Instantiate(row ? *row : *ItemDB::Instance().RollConsumableByName(name)));
  }

  // On a phone an offer is bought by dragging it to the buy zone; elsewhere a click is enough.
  void Claim(Draggable& offer) { options.Phone ? game->Drag(offer, "BuyZone") : game->Click(offer); }

  RewardStage& Open(const PackKind& pack) {
    Claim(Stock(PackCell(), pack.Name));
    game->Wait(1.2f);
    return StageOf(pack);
  }
  void AwaitShop() {
    Await(
        "the shop's return", [] { return Shop().IsOpenForBusiness(); }, 6);
    game->Wait(0.3f);
  }

  // What the target says while the thing is held over it. The thing is then dropped there.
  std::vector<std::string> DropAndRead(Draggable& thing, MobileActionZone& target) {
    game->PointerDown(game->PointOn(thing));
    game->MoveTo(target.Position());
    game->Wait(0.2f);
    // The texts are copied before the release, as the drop may change the target and what is shown
    // on it. Labels that are not running are left out.
    std::vector<std::string> texts;
    for (const Label* label : target.Owner().GetAllBelow<Label>()) {
      if (label->IsRunning()) texts.push_back(label->Text);
    }
    game->PointerUp();
    game->Wait(0.3f);
    return texts;
  }
};

TEST_P(ShopTest, SellsItemsAndTilesOnceEachAndOnlyToThoseWhoCanPay) {
  Draggable& steak = Stock(ItemCell(0), "Steak");
  Draggable& tile = Stock(ItemCell(1), Shop().RollTile());
  const int tiles = Match().BagSize();

  SetMoney(1);
  Claim(steak);
  Claim(tile);
  game->Wait(0.5f);
  EXPECT_EQ(Game().Money, 1);
  EXPECT_THAT(HeldItems(), IsEmpty());
  EXPECT_EQ(Match().BagSize(), tiles);

  SetMoney(20);
  Claim(steak);
  Claim(tile);
  game->Wait(0.5f);
  game->Click(steak);
  EXPECT_EQ(Game().Money, 20 - 4 - 2);
  EXPECT_THAT(HeldItems(), ElementsAre("Steak"));
  EXPECT_EQ(Match().BagSize(), tiles + 1);
  // Grant also puts the Anchor among the held items, which is why it appears in the list after the
  // reload.
  EXPECT_FLOAT_EQ(steak.visual->defaultScale, Grant("Anchor").visual->defaultScale)
      << "it is no longer on display";
  EXPECT_TRUE(ItemCell(0).SoldObject->IsActiveInScene());

  game->Click(Shop().RerollButton);
  EXPECT_FALSE(ItemCell(0).SoldObject->IsActiveInScene());
  EXPECT_TRUE(ItemCell(0).PriceObject->IsActiveInScene());
  LeaveShop();
  QuitAndContinue();
  EXPECT_THAT(HeldItems(), ElementsAre("Steak", "Anchor"));
  EXPECT_EQ(Match().BagSize(), tiles + 1);
}

TEST_P(ShopTest, StocksEveryKindOfOfferOnItsOwnStallAtItsOwnPrice) {
  std::set<std::string> kinds;
  // Kinds come by chance, so 100 rolls are made and each of the four must turn up at least once. A
  // frame passes between one roll and the next.
  for (int roll = 0; roll < 100; ++roll, game->Step()) {
    Shop().RollShop();
    const Draggable& single = *ItemCell(1).Offer();
    EXPECT_EQ(ItemCell(1).AmountText->Text, std::to_string(single.GetBuyPrice()));
    EXPECT_THAT(PackCell().Item->Name, testing::EndsWith(" Pack"));
    if (const auto* item = dynamic_cast<const Item*>(&single)) {
      EXPECT_FALSE(item->UseImmediately) << item->Name;
      kinds.insert(item->IsSticker ? "sticker" : item->IsConsumable ? "ball" : "knick-knack");
    } else {
      EXPECT_TRUE(dynamic_cast<const Tile&>(single).Data.IsEnhanced());
      kinds.insert("tile");
    }
  }
  EXPECT_THAT(kinds, ElementsAre("ball", "knick-knack", "sticker", "tile"));
}

TEST_P(ShopTest, FreeRerollsComeFirstAndReturnWithEveryVisit) {
  // Set once, before the loop: the second visit must show a free reroll again although the first
  // used it up.
  Shop().NumFreeRerolls = 1;
  for (int visit = 0; visit < 2; ++visit) {
    LeaveShop();
    Walk(visit == 0 ? LevelManager::Direction::Right : LevelManager::Direction::Up);
    WinMatch();
    Collect();
    SetMoney(3);
    EXPECT_EQ(Shop().RerollPriceText->Text, "0");
    // A Ref turns false once its object is destroyed, which shows that the reroll replaced the
    // pack.
    const Ref<Object> first = PackCell().Item;
    game->Click(Shop().RerollButton);
    game->Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Game().Money, 3);
    EXPECT_EQ(Shop().RerollPriceText->Text, "4");
    EXPECT_FALSE(Shop().RerollButton->Interactable) << "$3 pays for no reroll";
    SetMoney(4);
    game->Click(Shop().RerollButton);
    EXPECT_EQ(Game().Money, 0);
    EXPECT_FALSE(Shop().RerollButton->Interactable);
  }
}

TEST_P(ShopTest, TheTutorialsGateHoldsAndThenLeavesRerollAsTheMoneyAllows) {
  Shop().SetButtonInteractivity(false);
  SetMoney(30);
  EXPECT_FALSE(Shop().RerollButton->Interactable);
  // The order matters: with $3 in hand when the gate opens, reroll must stay off, because its
  // price is $4, while the next-round button comes back.
  SetMoney(3);
  Shop().SetButtonInteractivity(true);
  EXPECT_FALSE(Shop().RerollButton->Interactable);
  EXPECT_TRUE(Shop().NextRoundButton->Interactable);
  SetMoney(4);
  EXPECT_TRUE(Shop().RerollButton->Interactable);
}

TEST_P(ShopTest, EveryPackGivesOneThingForNothingByPointerOrByDigit) {
  for (const PackKind& pack : kPacks) {
    for (const bool byDigit : {false, true}) {
      SCOPED_TRACE(std::string(pack.Name) + (byDigit ? " by digit" : ""));
      // Exactly the price of the pack, so ending at $0 shows that the choice itself cost nothing.
      SetMoney(4);
      const int before = Possessions();
      RewardStage& stage = Open(pack);
      ASSERT_EQ(std::ssize(stage.Slots), pack.Cells);
      const Ref<Draggable> chosen = stage.Slots[1]->Offer();
      const Ref<Draggable> other = stage.Slots[0]->Offer();
      byDigit ? game->Press(Key::Digit2) : Claim(*chosen);
      AwaitShop();

      EXPECT_EQ(Possessions(), before + 1);
      EXPECT_EQ(Game().Money, 0);
      EXPECT_FALSE(other);
      // A pool ball ends in no zone; the other rewards land in one. The names are compared as
      // pointers, which works because kPacks copies the constants and with them the same pointers.
      EXPECT_EQ(chosen && chosen->CurrentZone, pack.Name != kPoolBalls.Name);
      EXPECT_FALSE(stage.IsOnScreen);
      EXPECT_TRUE(PackCell().SoldObject->IsActiveInScene());
    }
  }
  LeaveShop();
}

TEST_P(ShopTest, NothingElseActsWhileAPackOpensOrOnceItsChoiceIsMade) {
  for (const PackKind& pack : kPacks) {
    for (const bool skips : {false, true}) {
      SCOPED_TRACE(std::string(pack.Name) + (skips ? " skipped" : ""));
      SetMoney(50);
      const int before = Possessions();
      RewardStage& stage = StageOf(pack);
      Draggable& single = Stock(ItemCell(0), Shop().RollTile());
      const Ref<Draggable> packOffer = Stock(PackCell(), pack.Name);
      // Calls the actions directly, with no pointer in between, so the game's own state has to
      // refuse them. The pack may be gone by then, hence the check on its Ref.
      const auto pesterTheShop = [&] {
        single.Claim();
        if (packOffer) packOffer->Claim();
        Shop().RerollButton->Click();
        Shop().NextRoundButton->Click();
      };

      Claim(*packOffer);
      for (; !stage.IsChoosing(); game->Step()) pesterTheShop();
      game->Wait(0.5f);
      skips ? game->Click(stage.SkipButton) : game->Press(Key::Digit1);
      // Pesters through the whole closing, for at most 600 frames, and also repeats the skip and
      // every slot's choice. A second effect would show in the sums below.
      for (int frame = 0; frame < 600 && !Shop().IsOpenForBusiness(); ++frame, game->Step()) {
        pesterTheShop();
        stage.SkipButton->Click();
        for (const auto& select : stage.SlotSelects) select();
      }

      EXPECT_EQ(Possessions(), before + (skips ? 0 : 1));
      // Choosing leaves 50 - 4 = 46. Skipping the Letter Pack gives 46 + 2 = 48, while the Sticker
      // Pack pays nothing back.
      EXPECT_EQ(Game().Money, 50 - 4 + (skips ? pack.SkipPay : 0));
      ASSERT_TRUE(Shop().IsOpenForBusiness());
    }
  }
}

TEST_P(ShopTest, ARewardWithoutRoomIsRefusedUntilSomethingIsSold) {
  for (const char* name : {"Coin", "Chili", "Crown"}) Grant(name);
  RewardStage& sheet = Open(kStickers);
  game->Press(Key::Digit1);
  game->Press(Key::Digit4);
  Claim(*sheet.Slots[0]->Offer());
  game->Wait(1);
  ASSERT_TRUE(sheet.IsChoosing());
  EXPECT_THAT(HeldItems(), ElementsAre("Coin", "Chili", "Crown"));

  // Copied now, because the slots are emptied when the stage closes.
  const std::string wanted = sheet.Slots[0]->Item->Name;
  Sell(*ItemDB::Instance().ConsumableZone->GetItem("Coin"));
  game->Press(Key::Digit1);
  AwaitShop();
  EXPECT_THAT(HeldItems(), ElementsAre("Chili", "Crown", wanted));
}

TEST_P(ShopTest, EachOpeningClosesOnceEvenWhenThePackIsGone) {
  for (int opening = 0; opening < 3; ++opening) {
    Use(Grant(kLetters.Name));
    game->Wait(1);
    RewardStage& stage = StageOf(kLetters);
    game->Click(stage.SkipButton);
    AwaitShop();
    EXPECT_THAT(stage.Slots, IsEmpty());

    // Raising the event on a closed stage must start no routine; a handler left from an opening
    // would start one.
    const size_t routines = Routines::Count();
    stage.LevelCompleted.Raise();
    EXPECT_EQ(Routines::Count(), routines) << "a handler was left on the stage";
  }
  // The packs were granted, not bought: 50 + 3 * 2 = 56.
  EXPECT_EQ(Game().Money, 50 + 3 * kLetters.SkipPay);
}

TEST_P(ShopTest, TheDebugSwitchesReplaceWhatIsOnShow) {
  const Ref<Object> pack = PackCell().Item;
  Shop().DebugRollShop = true;
  game->Wait(0.1f);
  EXPECT_FALSE(pack);

  auto& box = static_cast<RewardManager&>(Open(kKnickKnacks));
  box.Columns = 4;
  // Four cells with two filled tell the two counts apart: the third digit must choose nothing, the
  // second must still work.
  box.SlotsToFill = 2;
  box.DebugLayout = box.DebugRoll = true;
  game->Wait(0.1f);
  EXPECT_EQ(box.Slots.size(), 4u);
  game->Press(Key::Digit3);
  EXPECT_THAT(HeldItems(), IsEmpty()) << "the digits count the filled cells";
  game->Press(Key::Digit2);
  AwaitShop();
  EXPECT_EQ(HeldItems().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(On, ShopTest, testing::Bool(), PlatformName);

// A type of its own so that it can be instantiated with other parameters; the tests of ShopTest
// are not run again for it.
class DropTargetsTest : public ShopTest {};

TEST_P(DropTargetsTest, EachSaysWhatADropWillDoAndDoesNoMore) {
  const ActionZoneManager& targets = ActionZoneManager::Instance();
  Draggable& axe = Stock(ItemCell(0), "Axe");
  game->Click(axe);
  EXPECT_THAT(HeldItems(), IsEmpty()) << "a tap only asks about it";

  SetMoney(5);
  EXPECT_THAT(DropAndRead(axe, *targets.BuyZone), ElementsAre("Not enough money", "$6"));
  SetMoney(6);
  EXPECT_THAT(DropAndRead(axe, *targets.SellZone), IsEmpty());
  EXPECT_THAT(DropAndRead(axe, *targets.BuyZone), ElementsAre("Buy", "$", "6"));
  EXPECT_THAT(DropAndRead(axe, *targets.UseZone), IsEmpty());
  EXPECT_THAT(DropAndRead(axe, *targets.SellZone), ElementsAre("Sell", "+$", "3"));
  // 6 - 6 + 3: bought with the last dollar, then sold for half its price.
  EXPECT_EQ(Game().Money, 3);

  Item& chili = Grant("Chili");
  EXPECT_THAT(DropAndRead(chili, *targets.UseZone), ElementsAre("Can only be used during matches"));
  EXPECT_THAT(DropAndRead(Grant("Coin"), *targets.UseZone), ElementsAre("Use"));
  Grant("Log");
  Grant("Bust");
  EXPECT_THAT(DropAndRead(Stock(ItemCell(1), "Crown"), *targets.BuyZone),
              ElementsAre("Not enough room!", "Sell something to free up space"));

  game->PointerDown(chili.Position());
  game->MoveTo(targets.SellZone->Position());
  game->Wait(0.2f);
  // Losing the pointer over the sell zone is not a drop: the Chili must stay held and the zone
  // must close.
  game->LosePointer();
  EXPECT_FALSE(targets.SellZone->IsOpen());
  EXPECT_THAT(HeldItems(), ElementsAre("Chili", "Log", "Bust"));
}

INSTANTIATE_TEST_SUITE_P(On, DropTargetsTest, testing::Values(true), PlatformName);

}  // namespace
}  // namespace odds
