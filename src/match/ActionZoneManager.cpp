#include "match/ActionZoneManager.h"

#include <utility>

#include "engine/platform/Log.h"
#include "items/Item.h"
#include "match/GameManager.h"
#include "match/MobileActionZone.h"

namespace odds {
namespace {

using Caption = ActionZoneManager::Caption;
constexpr int kNoCost = MobileActionZone::kNoCost;

Caption Open(int cost, std::string action, std::string reason = "") {
  return {.IsOpen = true, .Cost = cost, .Action = std::move(action), .Reason = std::move(reason)};
}

// A refused action says why in place of what it would do, and what it would cost.
Caption OpenOrRefuse(std::string reason, int cost, std::string action) {
  return reason.empty() ? Open(cost, std::move(action)) : Open(kNoCost, "", std::move(reason));
}

Caption BuyCaption(const Draggable& offer) {
  if (!offer.CanBeClaimed()) return {};
  const auto* item = dynamic_cast<const Item*>(&offer);
  const int price = offer.GetBuyPrice();
  if (item && item->NotEnoughSpace())
    return Open(kNoCost, "Not enough room!", "Sell something to free up space");
  if (!offer.CanBeBought) return Open(kNoCost, "Take");
  if (!GameManager::Instance().CanAfford(price))
    return Open(kNoCost, "Not enough money", fmt::format("${}", price));
  return Open(price, "Buy");
}

Caption SellCaption(const Draggable& owned) {
  if (!owned.CanBeSold) return {};
  return OpenOrRefuse(owned.NotSellableReason(), owned.GetSellPrice(), "Sell");
}

// One that is not usable, and does not say why, has no use target; nor has an offer.
Caption UseCaption(const Draggable& item) {
  if (item.IsOffer()) return {};
  const bool usable = item.IsUsable();
  const std::string reason = usable ? "" : item.NotUsableReason();
  if (!usable && reason.empty()) return {};
  return OpenOrRefuse(reason, kNoCost, "Use");
}

}  // namespace

void ActionZoneManager::DraggableDragStart(Draggable& draggable) {
  activeDraggable = draggable;
  _isDragging = true;
  ShowCaptions(draggable);
}

// What was being dragged may have been destroyed, and will then never be let go.
void ActionZoneManager::LateUpdate() {
  if (!_isDragging) return;
  if (!activeDraggable) return CloseZones();
  ShowCaptions(*activeDraggable);
}

void ActionZoneManager::ShowCaptions(const Draggable& draggable) {
  Show(*BuyZone, _shown[0], BuyCaption(draggable));
  Show(*SellZone, _shown[1], SellCaption(draggable));
  Show(*UseZone, _shown[2], UseCaption(draggable));
}

// An open target that only changes its words goes on pulsing, or glowing under what is held over it.
void ActionZoneManager::Show(MobileActionZone& zone, Caption& shown, Caption caption) {
  if (caption == shown) return;
  if (!caption.IsOpen) {
    zone.Deactivate();
    // Its trigger, switched off, tells of no exit, and the thing may be elsewhere when it opens again.
    if (activeZone == &zone) activeZone = nullptr;
  } else if (shown.IsOpen) {
    zone.Retell(caption.Cost, caption.Action, caption.Reason);
  } else {
    zone.SetAction(caption.Action);
    zone.SetReason(caption.Reason);
    zone.Activate(caption.Cost, caption.Action);
  }
  shown = std::move(caption);
}

void ActionZoneManager::DraggableEnteredZone(MobileActionZone& zone, Draggable&) {
  if (activeZone) activeZone->HandleExit();
  activeZone = zone;
}

void ActionZoneManager::DraggableExitedZone(MobileActionZone& zone) {
  if (activeZone == &zone) activeZone = nullptr;
}

void ActionZoneManager::DraggableDragEnd(Draggable& draggable) {
  if (!Perform(draggable)) draggable.SetLocalPosition({});
  CloseZones();
}

void ActionZoneManager::DraggableDragCancel(Draggable& draggable) {
  if (activeDraggable == &draggable) CloseZones();
}

// Things may have changed since the targets last said what they would do, so each action asks again.
bool ActionZoneManager::Perform(Draggable& draggable) {
  if (!activeZone) return false;
  Log::Info("Invoking action for {} for {}", activeZone->Owner().Name, draggable.Owner().Name);
  if (activeZone == UseZone && draggable.IsUsable()) {
    draggable.Use();
  } else if (activeZone == BuyZone && draggable.CanBeClaimed()) {
    draggable.Claim();
  } else if (activeZone == SellZone && draggable.IsSellable()) {
    draggable.Sell();
  } else {
    return false;
  }
  return true;
}

void ActionZoneManager::CloseZones() {
  for (const Ref<MobileActionZone>& zone : {UseZone, BuyZone, SellZone}) {
    if (zone) zone->Deactivate();
  }
  _shown = {};
  activeDraggable = nullptr;
  activeZone = nullptr;
  _isDragging = false;
}

}  // namespace odds
