/*
 * Puts a figure on whatever is offered and takes the best, if it is worth having. Shop and
 * ChooseReward gather the offers, Favourite compares them by GainFrom, and Take makes room and
 * claims the winner. The figures depend on how far the run has come and on what the persistent
 * zone holds, so they are worked out afresh on each move. TidyShelf stands apart from this and
 * only mends the order of the items held.
 */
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

// Roughly in dollars. A flat bonus carries the first board; what grows carries the last.
struct Worth {
  // Used while the board's Distance is below 9; Late is used from there on.
  int Early;
  int Late;
};
// For names that the table does not list.
constexpr Worth kUnknownWorth{3, 3};
// clang-format off
const std::map<std::string_view, Worth> kWorth = {
    {"Pool Rack", {8, 24}},      {"Houseplant", {16, 20}},     {"Credit Card", {14, 20}},  {"Crystal Ball", {18, 18}},
    {"Magic Wand", {10, 15}},    {"Umbrella", {13, 14}},       {"Anchor", {13, 14}},       {"Moustache", {14, 14}},
    {"Purse", {6, 12}},          {"Bass Lines", {14, 9}},      {"Treble Lines", {14, 9}},  {"Bass Spaces", {14, 9}},
    {"Treble Spaces", {14, 9}},  {"Steak", {11, 6}},           {"Lantern", {12, 7}},       {"Ravlin", {12, 7}},
    {"Palette", {11, 6}},        {"Radio", {9, 5}},            {"Unused Film", {9, 7}},    {"Gumball Machine", {9, 9}},
    {"Crayon", {7, 3}},          {"Mask", {7, 6}},             {"Bat", {5, 3}},            {"Crwth", {5, 4}},
    {"Sphinx", {6, 6}},          {"Piano", {6, 9}},            {"Joker", {12, 16}},        {"Promise", {10, 10}},
    {"Axe", {4, 7}},             {"Pickaxe", {4, 7}},          {"Chip", {4, 4}},           {"Faceless Doll", {1, 1}},
    {"Cursed Doll", {0, 0}},     {"Broken Promise", {0, 0}},
    {"Pool Ball Pack", {11, 13}}, {"Knick Knack Pack", {10, 7}}, {"Letter Pack", {3, 4}},  {"Sticker Pack", {7, 6}},
    {"Ring", {10, 9}},           {"Bust", {9, 8}},             {"Log", {8, 7}},            {"Chalk", {7, 7}},
    {"Jacket", {5, 7}},          {"Pool Cue", {7, 8}},         {"Chili", {10, 6}},         {"Coin", {2, 7}},
};
// clang-format on

bool IsEarly() { return LevelManager::Instance().Distance() < 9; }

const std::set<std::string_view> kMultipliers = {"Pool Rack", "Piano", "Sphinx", "Blank Keyboard",
                                                 "Monkey Paw"};

int WorthOfBall(const BallItem& ball) {
  // Indexed by BallNumber - 1, so the number must lie between 1 and 8. Ball 5 is worth 9, or 14 if
  // it is also the most played length.
  constexpr int kByLength[] = {0, 1, 2, 6, 9, 10, 7, 3};
  const GameManager& game = GameManager::Instance();
  const bool isFavourite = ball.BallNumber > 3 && ball.BallNumber == game.MostPlayedLength();
  return kByLength[ball.BallNumber - 1] + (isFavourite ? 5 : 0);
}

// Whatever is neither a ball nor a tile is cast to Item unchecked, so another kind of Draggable
// needs its own test before that.
int WorthOf(const Draggable& thing) {
  if (const auto* ball = dynamic_cast<const BallItem*>(&thing)) return WorthOfBall(*ball);
  if (const auto* tile = dynamic_cast<const Tile*>(&thing)) {
    return std::string_view("aeirst ").find(tile->Data.Letter) != std::string_view::npos ? 6 : 2;
  }
  const auto& item = static_cast<const Item&>(thing);
  const auto listed = kWorth.find(item.Name);
  const Worth worth = listed != kWorth.end() ? listed->second : kUnknownWorth;
  // A Steak is worth 11 early and 6 late, and with an edition 18 and 13.
  return (IsEarly() ? worth.Early : worth.Late) + (item.Data.Edition->Type() != EditionType::None ? 7 : 0);
}

// What it adds, counting the knick-knack that would have to make way.
int GainFrom(const Draggable& offer) {
  const auto* item = dynamic_cast<const Item*>(&offer);
  if (!item) return WorthOf(offer);
  // The pack is a consumable, yet it is judged as a knick-knack because it needs the same room.
  const bool wantsKnickKnackSlot = !item->IsConsumable || item->Name == "Knick Knack Pack";
  // Favourite passes over a gain of 0, so a consumable without space is never taken.
  if (!wantsKnickKnackSlot) return item->NotEnoughSpace() ? 0 : WorthOf(offer);
  if (!PersistentZone::Instance().IsFull()) return WorthOf(offer) + 3;
  // With the zone full, a late Umbrella (14) against a plain Steak (6) as the worst held gains 8.
  return WorthOf(offer) - WorthOf(*Shopper::WorstKnickKnack()) + (item->IsConsumable ? 4 : 0);
}

// Later in the run, money that earns interest is kept back from all but the best offers.
int Savings() {
  const LevelManager& board = LevelManager::Instance();
  // Nothing is kept up to Distance 5, then 8 at 7 and the full 20 from 10 to 20. From 21 on all of
  // it may be spent.
  return board.Distance() >= 21 ? 0 : std::clamp(4 * (board.Distance() - 5), 0, 20);
}

}  // namespace

// Null when nothing is held; the first of equals otherwise. GainFrom asks only when the zone is
// full.
Item* Shopper::WorstKnickKnack() {
  const auto held = PersistentZone::Instance().OrderedContents();
  return held.empty() ? nullptr
                      : std::ranges::min(held, {}, [](const Item* item) { return WorthOf(*item); }).Get();
}

Draggable* Shopper::Favourite(const std::vector<Draggable*>& offers, bool mustPay) {
  const int money = GameManager::Instance().Money;
  Draggable* favourite = nullptr;
  // Starting from 0 means that an offer must gain something to be chosen; otherwise the result is
  // null.
  int best = 0;
  for (Draggable* offer : offers) {
    if (!offer || !offer->CanBeClaimed() || GainFrom(*offer) <= 0) continue;
    const int price = mustPay ? offer->GetBuyPrice() : 0;
    if (mustPay && price > money) continue;
    const int whim = _dice.Below(3);
    // Worth 14 with a free slot makes 17; a whim of 1 and a price of 6 leave 12, or 9 if paying
    // would cut into the savings.
    const int gain = GainFrom(*offer) + whim - price - (mustPay && money - price < Savings() ? 3 : 0);
    if (gain <= best) continue;
    favourite = offer;
    best = gain;
  }
  return favourite;
}

void Shopper::Take(Draggable& offer) {
  const auto* item = dynamic_cast<const Item*>(&offer);
  // Selling lets the game run on, so the offer is checked through this Ref before it is claimed.
  const Ref<Draggable> wanted = offer;
  // Only things that want a knick-knack slot get here without space, since GainFrom gives other
  // items 0 in that case.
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

  // Keeps the savings and the price of a second reroll in hand: with savings of 20 and a price of
  // 5 it takes 30. A free reroll is used whatever the money.
  const bool canSpare = GameManager::Instance().Money >= Savings() + 2 * shop.RerollPrice;
  _hands.Press(shop.HasFreeReroll() || canSpare ? *shop.RerollButton : *shop.NextRoundButton);
}

void Shopper::ChooseReward(const RewardStage& stage) {
  std::vector<Draggable*> offers;
  offers.reserve(stage.Slots.size());
  for (const RewardSlot* slot : stage.Slots) offers.push_back(slot->Offer());
  // Rewards cost nothing, so neither the price nor the savings count.
  if (Draggable* offer = Favourite(offers, /*mustPay=*/false)) return Take(*offer);
  _hands.Press(*stage.SkipButton);
}

bool Shopper::TidyShelf() {
  const auto held = PersistentZone::Instance().OrderedContents();
  // Finds the first multiplier with another kind directly to its right. Each call mends one such
  // pair, and repeated calls sort the row.
  const auto misplaced = std::ranges::adjacent_find(held, [](const Item* left, const Item* right) {
    return kMultipliers.contains(left->Name) && !kMultipliers.contains(right->Name);
  });
  if (misplaced == held.end()) return false;
  // Dropped a little to the right of that neighbour, so that the two change places.
  _game.Drag(*misplaced, (*std::next(misplaced))->Position() + Vec2(0.8f, 0));
  return true;
}

}  // namespace odds
