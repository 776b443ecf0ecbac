#include "items/Item.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "items/EditionDB.h"
#include "items/ItemDB.h"
#include "items/ItemWrapper.h"
#include "match/ConsumableZone.h"
#include "match/GameManager.h"
#include "match/MatchManager.h"
#include "match/PersistentZone.h"
#include "presentation/HapticManager.h"
#include "presentation/ItemVisual.h"
#include "presentation/TooltipManager.h"
#include "presentation/TouchHandler.h"
#include "presentation/VisualHandlers.h"
#include "run/ItemSaveState.h"
#include "run/events/PiggyBankEvent.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

constexpr int kPiggyBankFactor = 4;

bool IsMobile() { return GameManager::Instance().IsMobile; }

}  // namespace

Prefab<DraggableVisual> Item::GetVisualPrefab() const {
  const ItemDB& database = ItemDB::Instance();
  return IsConsumable ? database.ConsumableItemVisualPrefab : database.PersistentItemVisualPrefab;
}

Object* Item::GetVisualParent() const { return &VisualPrefabsHandler::Instance().Owner(); }

void Item::HandleAwake() {
  if (IsConsumable) {
    visual->Owner().Get<ConsumableItemVisual>()->SetSprites(Name);
  } else {
    visual->Owner().Get<ItemVisual>()->SetSprites(Name);
  }
  SelectEvent.Add(this, &Item::OnSelect);
  DraggedMeaningfullyEvent.Add(this, &Item::OnDraggedMeaningfully);
  if (!IsMobile()) return;
  auto& touch = Owner().Add<TouchHandler>();
  touch.OnTap = [this] { OnTap(); };
  touch.OnLongPress = [this] { OnLongPress(); };
}

void Item::HandleDestroy() {
  Deactivate();
  HideMyTooltip();
}

// Buying, selling and using.

ItemShelf& Item::GetDestinationZone() const {
  if (IsConsumable) return ConsumableZone::Instance();
  return PersistentZone::Instance();
}

bool Item::NotEnoughSpace() const { return !UseImmediately && GetDestinationZone().IsFull(); }

int Item::GetSellPrice() const {
  return GetBuyPrice() / 2 * (PiggyBankEvent::IsActive() ? kPiggyBankFactor : 1);
}

Tween Item::Buy(bool charge) {
  if (Used || IsActivated()) return NoopTween();
  if (!AcceptPurchase(charge)) {
    SetLocalPosition({});
  } else if (UseImmediately) {
    UseOffer();
  } else {
    ShelveOffer();
  }
  return NoopTween();
}

bool Item::AcceptPurchase(bool charge) {
  GameManager& game = GameManager::Instance();
  if (charge && game.Money < GetBuyPrice()) {
    game.ShakeMoney();
    return false;
  }
  if (NotEnoughSpace()) {
    GetDestinationZone().ShakeCount();
    return false;
  }
  if (charge) {
    game.ModMoney(-GetBuyPrice());
    HapticManager::Pulse(HapticType::LightImpact);
  }
  HideMyTooltip();
  return true;
}

// The object stays in its offer slot, which hears of the purchase when the effect has played.
void Item::UseOffer() {
  const bool bought = CanBeBought;
  const bool taken = !bought && CanBeTaken;
  if (bought) AnyItemBought.Raise(*this);
  if (taken) AnyItemTaken.Raise(*this);
  Use().OnComplete(this, [this, bought, taken] {
    if (bought) OnBuyEvent.Raise();
    if (taken) OnTakeEvent.Raise();
  });
}

// Counted before its offer slot hears of it, since the slot may end the stage, and that may save the run.
void Item::ShelveOffer() {
  GetDestinationZone().AddItem(*this);
  if (CanBeBought) {
    AnyItemBought.Raise(*this);
    OnBuyEvent.Raise();
  } else if (CanBeTaken) {
    AnyItemTaken.Raise(*this);
    OnTakeEvent.Raise();
  }
  CanBeBought = false;
  CanBeTaken = false;
  Enabled = true;
}

// A knick-knack is on the shelf that the scorer walks, and that other knick-knacks read. Nothing reads the
// consumables, but a knick-knack may count the money that one fetches.
std::string Item::NotSellableReason() const {
  const auto readsTheMoney = [](const Item* held) { return held && held->ReadsTheMoney(); };
  const auto& knickKnacks = PersistentZone::Instance().draggables;
  return std::string(WaitForTheScoredWord(!IsConsumable || std::ranges::any_of(knickKnacks, readsTheMoney)));
}

// The scorer takes the knick-knacks from left to right, and a Joker copies its neighbour.
bool Item::CanChangePlace() const { return WaitForTheScoredWord(!IsConsumable).empty(); }

Tween Item::Sell() {
  if (!GetDestinationZone().Contains(this)) return NoopTween();
  LeaveZone();
  HapticManager::Pulse(HapticType::LightImpact);
  if (PiggyBankEvent* piggyBank = PiggyBankEvent::Active()) {
    piggyBank->StartRoutine(piggyBank->SellItemSequence(*this));
  } else {
    GameManager::Instance().ModMoney(GetSellPrice());
    Owner().Destroy();
  }
  return NoopTween();
}

bool Item::IsUsable() const { return IsConsumable && NotUsableReason().empty(); }

bool Item::IsMatchRunning() {
  const MatchManager* match = MatchManager::TryGetInstance();
  return match && match->InMatch && !GameManager::Instance().HasRunEnded();
}

bool Item::AreTilesBusy() { return IsMatchRunning() && MatchManager::Instance().DoingTileOperations; }

Tween Item::Use() {
  if (std::exchange(Used, true)) return NoopTween();
  // Leaving first means that nothing the effect sets off can sell the item or save it.
  LeaveZone();
  BoxCollider->SetEnabled(false);
  AnyItemUsed.Raise(*this);
  HapticManager::Pulse(HapticType::LightImpact);
  visual->Owner().Destroy();

  const Tween effect = ApplyEffect(MatchManager::Instance());
  return (effect ? effect : NoopTween()).OnComplete(this, [this] { Owner().Destroy(); });
}

void Item::LeaveZone() {
  HideMyTooltip();
  ItemShelf& zone = GetDestinationZone();
  if (!zone.Contains(this)) return;
  zone.RemoveDraggable(this);
  zone.Defrag();
}

// Being held.

void Item::Activate() {
  if (std::exchange(_activated, true)) return;
  Data.Edition->OnActivate(Data);
  if (auto* effect = dynamic_cast<HeldEffect*>(this)) effect->HandleActivate();
}

void Item::Deactivate() {
  if (!std::exchange(_activated, false)) return;
  if (auto* effect = dynamic_cast<HeldEffect*>(this)) effect->HandleDeactivate();
  Data.Edition->OnDeactivate(Data);
}

void Item::RollEdition() {
  if (!IsConsumable) ApplyEdition(EditionDB::Instance().RollEdition());
}

void Item::ApplyEdition(EditionType type) {
  if (_activated) Data.Edition->OnDeactivate(Data);
  EditionDB::InitEdition(Data, type);
  if (_activated) Data.Edition->OnActivate(Data);
  if (const Material* look = EditionDB::Instance().MaterialOf(type)) visual->spriteRenderer->Material = look;
}

ItemSaveState Item::GetSaveState() const {
  ItemSaveState state;
  state.Name = Name;
  state.EditionType = Data.Edition->Type();
  state.Rarity = Rarity;
  state.SetCustomData(SaveCustomData());
  Log::Info("Saving item state for {}: Edition = {}, Rarity = {}", Name, NameOf(state.EditionType),
            NameOf(Rarity));
  return state;
}

// The desktop panel.

void Item::RegisterWrapper(ItemWrapper& wrapper) {
  wrapper.Hide();
  if (IsMobile() || !CanBeSold) return;
  Wrapper = wrapper;
  wrapper.Owner().SetLocalScale(1);
  wrapper.SetItem(*this);
  GameManager::Instance().GroundClicked.Add(this, &Item::OnGroundClicked);
}

void Item::SetUsableButton(bool value) {
  if (Wrapper && Wrapper->PlayButton) Wrapper->PlayButton->Interactable = value;
}

void Item::RefreshPanel() {
  if (!Wrapper) return;
  Wrapper->RefreshPrice();
  Wrapper->RefreshButtons();
}

void Item::ClosePanel() {
  if (Wrapper) Wrapper->Hide();
  if (SelectedItem == this) SelectedItem = nullptr;
}

void Item::TogglePanel() {
  const bool wasShown = Wrapper->IsShown();
  if (SelectedItem) SelectedItem->ClosePanel();
  ClosePanel();
  if (!wasShown) {
    SelectedItem = this;
    RefreshPanel();
    Wrapper->Show();
  }
  if (IsHovering) ShowMyTooltip();
}

// A press on the item itself is also one on the ground, but is left to the click that toggles the panel.
void Item::OnGroundClicked() {
  if (!IsHovering) ClosePanel();
}

// The pointer and touches.

void Item::HandleMouseEnter() {
  if (!IsMobile()) ShowMyTooltip();
}

void Item::HandleMouseExit() { HideMyTooltip(); }

void Item::HandleSelect() { IsMobile() ? ToggleTooltip() : Claim(); }

// On phones the touch handler hears the same tap, and answers it.
void Item::OnSelect() {
  if (IsMobile()) return;
  if (IsOffer()) {
    Claim();
  } else if (Wrapper && CanBeSold) {
    TogglePanel();
  }
}

void Item::OnDraggedMeaningfully() {
  ClosePanel();
  HideMyTooltip();
}

void Item::OnTap() {
  OnTapEvent.Raise();
  ToggleTooltip();
}

void Item::OnLongPress() {
  ToggleTooltip();
  OnLongPressEvent.Raise();
}

// The tooltip.

void Item::ShowMyTooltip() {
  Tooltip::Contents contents{
      .Title = Name, .Body = Description(), .Type = std::string(TypeBadge()), .Edition = Data.Edition.get()};
  if (!IsConsumable) contents.Rarity = Rarity;
  // An offer's card leaves the offers beside it in sight, to be compared.
  std::vector<Ref<odds::BoxCollider>> otherOffers;
  if (IsOffer()) {
    for (const Draggable* other : Scene::FindAll<Draggable>()) {
      if (other != this && other->IsOffer() && other->BoxCollider) otherOffers.emplace_back(other->BoxCollider);
    }
  }
  TooltipManager::Instance().ShowTooltip(contents, TooltipAnchor(), Placement, std::move(otherOffers));
}

void Item::ToggleTooltip() {
  TooltipManager& tooltips = TooltipManager::Instance();
  tooltips.IsShowing() ? tooltips.HideTooltip() : ShowMyTooltip();
}

void Item::HideMyTooltip() {
  TooltipManager* tooltips = TooltipManager::TryGetInstance();
  if (!tooltips || !tooltips->tooltip) return;
  const odds::BoxCollider* explained = tooltips->tooltip->itemCollider;
  if (!explained || explained->Owner().IsWithin(Owner())) tooltips->HideTooltip();
}

std::string_view Item::TypeBadge() const {
  if (IsPoolBall(Name)) return "Pool Ball";
  if (Name.ends_with(" Pack")) return "Pack";
  return IsSticker ? "Sticker" : "Knick Knack";
}

// While any panel is open, the tooltips of the shelves hang below the row in which the panels open.
BoxCollider& Item::TooltipAnchor() const { return Wrapper && SelectedItem ? *Wrapper->Outline : *BoxCollider; }

}  // namespace odds
