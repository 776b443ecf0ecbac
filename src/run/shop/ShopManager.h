// The stage between matches. It stocks two single offers and two packs, rerolls them, and ends with the
// next-round button. Buying is the offer's own business.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Event.h"
#include "match/Level.h"
#include "words/Singleton.h"

namespace odds {

class Button;
class Item;
class Label;
class ShopBoard;
class ShopSlot;
class Tile;
struct RarityDistribution;

class ShopManager : public Level, public FirstInstance<ShopManager> {
 public:
  enum class SlotType { Persistent, Poolball, Sticker, Letter };
  struct WeightedSlot {
    SlotType Type;
    int Weight;
  };

  std::vector<WeightedSlot> IndividualItemWeights;
  int NumIndividualSlots = 2;
  int NumPackSlots = 2;
  int NumFreeRerolls = 0;  // in each visit
  int NumFreeRerollsUsed = 0;
  int RerollPrice = 4;
  Ref<Button> RerollButton;
  Ref<Button> NextRoundButton;
  Ref<ShopBoard> ShopItemBoard;
  Ref<ShopBoard> ShopPackBoard;
  Prefab<Tile> TilePrefab;
  bool DebugRollShop = false;
  Ref<Label> RerollPriceText;
  std::vector<ClipRef> RerollSounds;

  // The single offers, then the packs. A tile is a null entry.
  Event<const std::vector<Item*>&> OnShopOpened;
  Event<> OnShopClosed;
  Event<> OnReroll;

  void Setup() override;
  Tween Teardown() override;

  bool IsShopRound() const { return _isShopRound; }
  // From the moment a pack is opened until its screen has gone, the shop does no business.
  bool IsOpenForBusiness() const { return _isShopRound && !_isPackOpen; }
  void SetPackOpen(bool isOpen);
  bool HasFreeReroll() const { return NumFreeRerollsUsed < NumFreeRerolls; }

  void RollShop();
  void RollTutorialShop();
  void RollPoolballPackShop();
  void RollRerollTutorialStepShop();
  static SlotType RollSlotType(const std::vector<WeightedSlot>& weights);
  void RollPersistent(ShopSlot& slot, const RarityDistribution& dropTable);
  // A new tile with a random letter and a random enhancement.
  Tile& RollTile() const;

  void UpdateRerollButtonText();
  void UpdateRerollButtonInteractability();
  // The tutorial's gate. Once it is released, each button is as the state of the shop allows.
  void SetButtonInteractivity(bool enabled);

 protected:
  void Awake() override { Register(); }
  void Start() override;
  void Update() override;

 private:
  void Reroll();
  bool PayForReroll();
  void RollSingle(ShopSlot& slot, SlotType type);
  void StockPacks(std::string_view first, std::string_view second);
  void RefreshLocks();
  std::vector<ShopSlot*> AllSlots() const;

  bool _isShopRound = false;
  bool _isPackOpen = false;
  bool _buttonsAllowed = true;
};

}  // namespace odds
