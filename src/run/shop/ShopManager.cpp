/*
 * Stocks the shop's two boards, sells rerolls and decides when cells and buttons can be used.
 * Setup builds the boards, then picks a tutorial stock or a random one; Reroll takes payment and
 * goes through RollShop again. The flags for shop round, open pack and allowed buttons take effect
 * through RefreshLocks, so a change to one must be followed by that call.
 */
#include "run/shop/ShopManager.h"

#include <ranges>

#include "engine/draw/Label.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "items/EnhancementDB.h"
#include "items/Item.h"
#include "items/ItemDB.h"
#include "match/GameManager.h"
#include "match/Tile.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticManager.h"
#include "run/LevelManager.h"
#include "run/shop/ShopBoard.h"
#include "run/shop/ShopSlot.h"
#include "run/tutorial/TutorialManager.h"
#include "words/ExtensionMethods.h"
#include "words/Letters.h"

namespace odds {
namespace {

using Track = TutorialTrack::Type;

const RarityDistribution& BoardDropTable() {
  const ItemDB& items = ItemDB::Instance();
  const RarityDistribution* table = items.ShopDropTable(LevelManager::Instance().BoardIndex);
  // A board without a table of its own falls back to that of board one.
  return table ? *table : items.BoardOneShopDropTable;
}

Item& Stock(ShopSlot& slot, const ItemTemplate& row) {
  Item& offer = Instantiate(row);
  slot.RegisterItem(offer.IsConsumable ? ShopSlot::SlotType::Consumable : ShopSlot::SlotType::Persistent,
                    offer.Owner(), offer.Price);
  return offer;
}

void StockRolled(ShopSlot& slot, const ItemTemplates& rolled) {
  // Clears the cell, so that a failed roll doesn't leave the previous offer on sale.
  if (rolled.empty()) return slot.ClearItem();
  Stock(slot, *PickRandom(rolled));
}

bool IsTeachingRerolls() {
  const TutorialManager& tutorial = TutorialManager::Instance();
  // There may be no current track, so the pointer is tested before its type is read.
  return tutorial.IsActive && tutorial.CurrentTrack() &&
         tutorial.CurrentTrack()->type == Track::OnSawRerollStep;
}

}  // namespace

void ShopManager::Start() {
  GameManager::Instance().MoneyChanged.Add(this, &ShopManager::UpdateRerollButtonInteractability);
  NextRoundButton->OnClick.Add(this, [this] { LevelCompleted.Raise(); });
  RerollButton->OnClick.Add(this, &ShopManager::Reroll);
}

void ShopManager::Update() {
  if (std::exchange(DebugRollShop, false)) RollShop();
}

void ShopManager::Setup() {
  Level::Setup();
  _isShopRound = true;
  // Reset before the button text is set, which depends on whether a free reroll is left.
  NumFreeRerollsUsed = 0;
  SetActive(true);
  if (RerollPriceText) {
    UpdateRerollButtonText();
  } else {
    Log::Warning("[ShopManager] RerollPriceText is not assigned! Text won't update.");
  }
  ShopItemBoard->Initialize(1, 2);
  ShopPackBoard->Initialize(1, 2);
  // Must follow both Initialize calls, since new cells have yet to receive their lock state.
  RefreshLocks();

  const TutorialManager& tutorial = TutorialManager::Instance();
  if (!tutorial.HasSeenTrack(Track::OnSawShop)) {
    RollTutorialShop();
  } else if (!tutorial.HasSeenTrack(Track::OnSawPoolBallPack)) {
    RollPoolballPackShop();
  } else {
    RollShop();
  }

  std::vector<Item*> offers;
  // An empty cell, or an offer that isn't an Item, gives a null entry, so listeners must expect
  // nulls. Item cells come before pack cells.
  for (const ShopSlot* slot : AllSlots()) offers.push_back(dynamic_cast<Item*>(slot->Offer()));
  OnShopOpened.Raise(offers);
}

Tween ShopManager::Teardown() {
  // Locks the shop but leaves its stock in place; the next Setup replaces it through Initialize.
  _isShopRound = false;
  RefreshLocks();
  OnShopClosed.Raise();
  return NoopTween();
}

void ShopManager::SetPackOpen(bool isOpen) {
  _isPackOpen = isOpen;
  RefreshLocks();
}

void ShopManager::SetButtonInteractivity(bool enabled) {
  // Affects the two buttons but not the cells, whose lock depends on IsOpenForBusiness alone.
  _buttonsAllowed = enabled;
  RefreshLocks();
}

void ShopManager::RefreshLocks() {
  for (ShopSlot* slot : AllSlots()) slot->SetLocked(!IsOpenForBusiness());
  NextRoundButton->Interactable = _buttonsAllowed && IsOpenForBusiness();
  UpdateRerollButtonInteractability();
}

std::vector<ShopSlot*> ShopManager::AllSlots() const {
  std::vector<ShopSlot*> slots(ShopItemBoard->Slots.begin(), ShopItemBoard->Slots.end());
  slots.insert(slots.end(), ShopPackBoard->Slots.begin(), ShopPackBoard->Slots.end());
  return slots;
}

void ShopManager::UpdateRerollButtonText() {
  if (!RerollPriceText) return Log::Warning("[ShopManager] RerollPriceText is not assigned!");
  RerollPriceText->Text = std::to_string(HasFreeReroll() ? 0 : RerollPrice);
}

void ShopManager::UpdateRerollButtonInteractability() {
  RerollButton->Interactable = _buttonsAllowed && IsOpenForBusiness() &&
                               (HasFreeReroll() || GameManager::Instance().CanAfford(RerollPrice));
}

void ShopManager::Reroll() {
  // Payment comes first, so a refused reroll leaves the stock as it is.
  if (!PayForReroll()) return;
  AudioManager::Instance().RandomSoundEffect(RerollSounds);
  HapticManager::Pulse(HapticType::LightImpact);
  RollShop();
  OnReroll.Raise();
}

bool ShopManager::PayForReroll() {
  if (HasFreeReroll()) {
    Log::Info("[ShopManager] Using free reroll");
    // No money moves here, so MoneyChanged can't be relied on to refresh the button; the label and
    // button are updated by hand.
    ++NumFreeRerollsUsed;
    UpdateRerollButtonText();
    UpdateRerollButtonInteractability();
    return true;
  }
  GameManager& game = GameManager::Instance();
  if (!game.CanAfford(RerollPrice)) {
    game.ShakeMoney();
    return false;
  }
  game.ModMoney(-RerollPrice);
  return true;
}

void ShopManager::RollShop() {
  // Checked here and not in Setup, so a reroll made during that tutorial step brings its fixed
  // stock as well.
  if (IsTeachingRerolls()) return RollRerollTutorialStepShop();
  Log::Info("Rolling shop");
  std::vector<SlotType> types(NumIndividualSlots);
  for (SlotType& type : types) type = RollSlotType(IndividualItemWeights);

  // Limiting the cells to NumIndividualSlots keeps the index within types, which has that many
  // entries. Cells beyond it aren't touched.
  for (size_t i = 0; const Ref<ShopSlot>& slot : ShopItemBoard->Slots | std::views::take(NumIndividualSlots)) {
    RollSingle(*slot, types[i++]);
  }
  for (const Ref<ShopSlot>& slot : ShopPackBoard->Slots | std::views::take(NumPackSlots)) {
    StockRolled(*slot, ItemDB::Instance().RollPacks(1));
  }
}

ShopManager::SlotType ShopManager::RollSlotType(const std::vector<WeightedSlot>& weights) {
  std::vector<SlotType> pool;
  // Each type enters the pool as often as its weight: weights 3 and 1 give four entries, so
  // chances of 3/4 and 1/4. Negative weights count as zero, and at least one must be positive for
  // there to be something to pick.
  for (const auto& [type, weight] : weights) pool.insert(pool.end(), std::max(weight, 0), type);
  return PickRandom(pool);
}

void ShopManager::RollSingle(ShopSlot& slot, SlotType type) {
  ItemDB& items = ItemDB::Instance();
  switch (type) {
    case SlotType::Persistent: return RollPersistent(slot, BoardDropTable());
    case SlotType::Poolball: return StockRolled(slot, items.RollPoolBalls(1, /*honorGuarantee=*/false));
    case SlotType::Sticker: return StockRolled(slot, items.RollConsumables(1, ItemDB::PackExcludes));
    case SlotType::Letter: {
      Tile& tile = RollTile();
      return slot.RegisterItem(ShopSlot::SlotType::Letter, tile.Owner(), tile.Price);
    }
  }
}

// Differs from StockRolled in that the new item also rolls an edition.
void ShopManager::RollPersistent(ShopSlot& slot, const RarityDistribution& dropTable) {
  const ItemTemplates rolled = ItemDB::Instance().RollPersistents(dropTable, 1);
  if (rolled.empty()) {
    Log::Warning("[ShopManager] No persistent item found for shop");
    return slot.ClearItem();
  }
  Stock(slot, *PickRandom(rolled)).RollEdition();
}

// Also supplies the letters of reward packs. The enhancement goes into the data before Set hands
// it to the tile.
Tile& ShopManager::RollTile() const {
  TileData data = TileData::Of(PickRandom(Letters::ALL_LETTERS));
  EnhancementDB::InitEnhancement(data, PickRandom(EnhancementDB::ALL_ENHANCEMENTS));
  Tile& tile = Instantiate(TilePrefab);
  tile.ShowTooltip = true;
  tile.Set(std::move(data));
  return tile;
}

void ShopManager::RollTutorialShop() {
  const ItemDB& items = ItemDB::Instance();
  // The fixed stocks name two cells on each board, which Setup's Initialize(1, 2) provides, and
  // their names must exist in the ItemDB because the results are dereferenced unchecked.
  Stock(*ShopItemBoard->Slots[0], *items.RollPersistentByName("Steak"));
  Stock(*ShopItemBoard->Slots[1], *items.RollConsumableByName("Crown"));
  StockPacks("Knick Knack Pack", "Sticker Pack");
}

void ShopManager::RollPoolballPackShop() {
  // The item cells are still rolled at random here; just the packs are fixed, so that a pool ball
  // pack is sure to be on sale.
  for (const Ref<ShopSlot>& slot : ShopItemBoard->Slots) RollPersistent(*slot, BoardDropTable());
  StockPacks("Pool Ball Pack", "Sticker Pack");
}

void ShopManager::RollRerollTutorialStepShop() {
  const ItemDB& items = ItemDB::Instance();
  Stock(*ShopItemBoard->Slots[0], *items.RollPersistentByName("Watermelon"));
  Stock(*ShopItemBoard->Slots[1], *items.RollPersistentByName("Unused Film"));
  StockPacks("Knick Knack Pack", "Letter Pack");
}

void ShopManager::StockPacks(std::string_view first, std::string_view second) {
  const ItemDB& items = ItemDB::Instance();
  Stock(*ShopPackBoard->Slots[0], *items.RollConsumableByName(first));
  Stock(*ShopPackBoard->Slots[1], *items.RollConsumableByName(second));
}

}  // namespace odds
