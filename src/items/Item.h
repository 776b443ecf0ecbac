// Anything the player can own besides tiles: a knick-knack, which acts on every word while it is held, or a
// consumable, which is used once.
#pragma once

#include <string>
#include <string_view>

#include "items/CustomData.h"
#include "items/ItemData.h"
#include "items/RarityLevel.h"
#include "items/ScoreEffect.h"
#include "match/Draggable.h"

namespace odds {

class ItemShelf;
class ItemWrapper;
class MatchManager;
struct ItemSaveState;
struct ItemTemplate;

// Mixed into an item that changes the run for as long as it is held. The two calls strictly alternate.
class HeldEffect {
 public:
  virtual ~HeldEffect() = default;

 protected:
  friend class Item;

  virtual void HandleActivate() = 0;
  // Also runs when the scene ends, when the managers may be gone.
  virtual void HandleDeactivate() = 0;
};

class Item : public Draggable, public IScoreModifier {
 public:
  using RarityLevel = odds::RarityLevel;

  static constexpr const char* NotUsable_NoSelections = "Select at least one tile";
  static constexpr const char* NotUsable_NoBaseBlanks = "Cannot upgrade blank tiles";
  static constexpr const char* NotUsable_TooManyTiles = "Cannot select more than 2 tiles";
  static constexpr Vec2 ScoreOffset{0, -2.75f};

  static inline Event<Item&> AnyItemTaken;
  static inline Event<Item&> AnyItemBought;
  static inline Event<Item&> AnyItemUsed;
  // The item whose panel is open.
  static inline Ref<Item> SelectedItem;

  const ItemTemplate* Template = nullptr;
  ItemData Data;
  std::string Name = "Unnamed Item";
  RarityLevel Rarity = RarityLevel::Common;
  bool IsConsumable = false;
  bool IsSticker = false;
  bool UseImmediately = false;
  bool Used = false;
  int Price = 5;
  Ref<ItemWrapper> Wrapper;
  Event<> OnTapEvent;
  Event<> OnLongPressEvent;

  // What each kind of item says for itself.
  virtual std::string Description() const { return ""; }
  // A passive knick-knack is applied before the tiles are scored, the others after them.
  virtual bool IsPassive() const { return false; }
  ScoreEffect Estimate(const TileGroup&) const override { return {}; }
  ScoreEffect Apply(const TileGroup& word) override { return Estimate(word); }
  // False promises that Estimate adds the same whatever word it is shown, so a search through words asks once.
  virtual bool ReadsLetters() const { return true; }
  // Whether Estimate counts the player's money, which any sale changes.
  virtual bool ReadsTheMoney() const { return false; }
  virtual float GetLetterPointMultiplier(char) const { return 1; }
  // A consumable's effect. The item has already left its zone; its object lasts until the animation ends.
  virtual Tween ApplyEffect(MatchManager&) { return {}; }
  virtual CustomData SaveCustomData() const { return {}; }
  virtual void LoadCustomData(const CustomData&) {}

  Tween Buy(bool charge) override;
  Tween Sell() override;
  Tween Use() override;
  bool IsUsable() const override;
  std::string NotSellableReason() const override;
  bool CanChangePlace() const override;
  int GetBuyPrice() const override { return Price; }
  int GetSellPrice() const override;
  ItemShelf& GetDestinationZone() const;
  bool NotEnoughSpace() const;

  // The zones call these as the item comes and goes. Asking for the state it is already in does nothing.
  void Activate();
  void Deactivate();
  bool IsActivated() const { return _activated; }

  void RollEdition();
  void ApplyEdition(EditionType type);
  ItemSaveState GetSaveState() const;

  void RegisterWrapper(ItemWrapper& wrapper);
  // An open panel does this by itself on every frame.
  void SetUsableButton(bool value);
  // Leaves the panel open or closed.
  void RefreshPanel();
  void ClosePanel();

  void ShowMyTooltip();
  void ToggleTooltip();

 protected:
  static constexpr const char* kTilesAreBusy = "Wait for the tiles to settle";

  static bool IsMatchRunning();
  // A hand is being dealt or a word scored.
  static bool AreTilesBusy();
  // Whatever could change the word being scored waits until it is scored, so that the moment of a player's
  // move makes no difference to that word. Empty when it need not wait.
  static std::string_view WaitForTheScoredWord(bool reachesIt) {
    return reachesIt && AreTilesBusy() ? kTilesAreBusy : "";
  }

  Prefab<DraggableVisual> GetVisualPrefab() const override;
  Object* GetVisualParent() const override;
  void HandleAwake() override;
  void HandleDestroy() override;
  void HandleSelect() override;
  void HandleMouseEnter() override;
  void HandleMouseExit() override;

 private:
  bool AcceptPurchase(bool charge);
  void UseOffer();
  void ShelveOffer();
  void LeaveZone();

  void OnSelect();
  void OnDraggedMeaningfully();
  void OnGroundClicked();
  void OnTap();
  void OnLongPress();
  void TogglePanel();
  void HideMyTooltip();
  std::string_view TypeBadge() const;
  odds::BoxCollider& TooltipAnchor() const;

  bool _activated = false;
};

}  // namespace odds
