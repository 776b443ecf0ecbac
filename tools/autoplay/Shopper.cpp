#include "autoplay/Shopper.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "items/Edition.h"
#include "items/Items/Consumables/BallItem.h"
#include "match/GameManager.h"
#include "match/PersistentZone.h"
#include "match/Tile.h"
#include "run/LevelManager.h"
#include "run/shop/RewardSlot.h"
#include "run/shop/RewardStage.h"
#include "run/shop/ShopBoard.h"
#include "run/shop/ShopManager.h"
#include "run/shop/ShopSlot.h"

namespace odds {
namespace {

// Roughly in dollars. What is not listed is worth a try when there is money to spare.
const std::map<std::string_view, int> kWorth = {
    {"Pool Rack", 22},
    {"Houseplant", 20},
    {"Credit Card", 20},
    {"Crystal Ball", 18},
    {"Magic Wand", 15},
    {"Umbrella", 13},
    {"Anchor", 13},
    {"Moustache", 12},
    {"Purse", 11},
    {"Promise", 10},
    {"Bass Lines", 9},
    {"Treble Lines", 9},
    {"Bass Spaces", 9},
    {"Treble Spaces", 9},
    {"Piano", 8},
    {"Steak", 7},
    {"Lantern", 7},
    {"Ravlin", 7},
    {"Unused Film", 7},
    {"Gumball Machine", 8},
    {"Palette", 6},
    {"Radio", 6},
    {"Sphinx", 6},
    {"Pickaxe", 6},
    {"Axe", 6},
    {"Cursed Doll", 0},
    {"Broken Promise", 0},
    {"Faceless Doll", 1},
    {"Pool Ball Pack", 12},
    {"Knick Knack Pack", 7},
    {"Letter Pack", 4},
    {"Sticker Pack", 6},
    {"Ring", 9},
    {"Bust", 8},
    {"Log", 7},
    {"Chalk", 7},
    {"Jacket", 7},
    {"Pool Cue", 8},
    {"Chili", 6},
    {"Coin", 7},
    {"Screw", 3},
    {"Trash", 3},
};
constexpr int kUnknownWorth = 4;

const std::set<std::string_view> kMultipliers = {"Pool Rack", "Piano", "Sphinx", "Blank Keyboard",
                                                 "Monkey Paw"};

int WorthOfBall(const BallItem& ball) {
  constexpr int kByLength[] = {0, 1, 2, 6, 9, 10, 7, 3};
  const GameManager& game = GameManager::Instance();
  const bool isFavourite = ball.BallNumber > 3 && ball.BallNumber == game.MostPlayedLength();
  return kByLength[ball.BallNumber - 1] + (isFavourite ? 5 : 0);
}

int WorthOf(const Draggable& thing) {
  if (const auto* ball = dynamic_cast<const BallItem*>(&thing)) return WorthOfBall(*ball);
  if (const auto* tile = dynamic_cast<const Tile*>(&thing)) {
    return std::string_view("aeirst ").find(tile->Data.Letter) != std::string_view::npos ? 6 : 2;
  }
  const auto& item = static_cast<const Item&>(thing);
  const auto listed = kWorth.find(item.Name);
  return (listed != kWorth.end() ? listed->second : kUnknownWorth) +
         (item.Data.Edition->Type() != EditionType::None ? 5 : 0);
}

// What it adds, counting the knick-knack that would have to make way.
int GainFrom(const Draggable& offer) {
  const auto* item = dynamic_cast<const Item*>(&offer);
  if (!item) return WorthOf(offer);
  const bool wantsKnickKnackSlot = !item->IsConsumable || item->Name == "Knick Knack Pack";
  if (!wantsKnickKnackSlot) return item->NotEnoughSpace() ? 0 : WorthOf(offer);
  if (!PersistentZone::Instance().IsFull()) return WorthOf(offer) + 3;
  return WorthOf(offer) - WorthOf(*Shopper::WorstKnickKnack()) + (item->IsConsumable ? 4 : 0);
}

// Later in the run, money that earns interest is kept back from all but the best offers.
int Savings() {
  const LevelManager& board = LevelManager::Instance();
  return board.Distance() >= 21 ? 0 : std::min(2 * board.Distance(), 20);
}

}  // namespace

Item* Shopper::WorstKnickKnack() {
  const auto held = PersistentZone::Instance().OrderedContents();
  return held.empty() ? nullptr
                      : std::ranges::min(held, {}, [](const Item* item) { return WorthOf(*item); }).Get();
}

Draggable* Shopper::Favourite(const std::vector<Draggable*>& offers, bool mustPay) {
  const int money = GameManager::Instance().Money;
  Draggable* favourite = nullptr;
  int best = 0;
  for (Draggable* offer : offers) {
    if (!offer || !offer->CanBeClaimed() || GainFrom(*offer) <= 0) continue;
    const int price = mustPay ? offer->GetBuyPrice() : 0;
    if (mustPay && price > money) continue;
    const int whim = _dice.Below(3);
    const int gain = GainFrom(*offer) + whim - price - (mustPay && money - price < Savings() ? 3 : 0);
    if (gain <= best) continue;
    favourite = offer;
    best = gain;
  }
  return favourite;
}

void Shopper::Take(Draggable& offer) {
  const auto* item = dynamic_cast<const Item*>(&offer);
  const Ref<Draggable> wanted = offer;
  if (item && item->NotEnoughSpace()) _hands.Sell(*WorstKnickKnack());
  if (wanted) _hands.Claim(offer);
}

void Shopper::Shop() {
  const ShopManager& shop = ShopManager::Instance();
  std::vector<Draggable*> offers;
  for (const ShopBoard* board : {shop.ShopItemBoard, shop.ShopPackBoard}) {
    for (const ShopSlot* slot : board->Slots) offers.push_back(slot->Offer());
  }
  if (Draggable* offer = Favourite(offers, /*mustPay=*/true)) return Take(*offer);

  const bool canSpare = GameManager::Instance().Money >= Savings() + 2 * shop.RerollPrice;
  _hands.Press(shop.HasFreeReroll() || canSpare ? *shop.RerollButton : *shop.NextRoundButton);
}

void Shopper::ChooseReward(const RewardStage& stage) {
  std::vector<Draggable*> offers;
  for (const RewardSlot* slot : stage.Slots) offers.push_back(slot->Offer());
  if (Draggable* offer = Favourite(offers, /*mustPay=*/false)) return Take(*offer);
  _hands.Press(*stage.SkipButton);
}

bool Shopper::TidyShelf() {
  const auto held = PersistentZone::Instance().OrderedContents();
  const auto misplaced = std::ranges::adjacent_find(held, [](const Item* left, const Item* right) {
    return kMultipliers.contains(left->Name) && !kMultipliers.contains(right->Name);
  });
  if (misplaced == held.end()) return false;
  _game.Drag(*misplaced, (*std::next(misplaced))->Position() + Vec2(0.8f, 0));
  return true;
}

}  // namespace odds
