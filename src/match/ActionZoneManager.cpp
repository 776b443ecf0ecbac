#include "match/ActionZoneManager.h"

#include "engine/platform/Log.h"
#include "items/Item.h"
#include "match/GameManager.h"
#include "match/MobileActionZone.h"

namespace odds {
namespace {

constexpr int kNoCost = MobileActionZone::kNoCost;

void Open(MobileActionZone& zone, int cost, const std::string& action, const std::string& reason = "") {
  zone.SetAction(action);
  zone.SetReason(reason);
  zone.Activate(cost, action);
}

// A refused action says why in place of what it would do, and what it would cost.
void OpenOrRefuse(MobileActionZone& zone, const std::string& reason, int cost, const std::string& action) {
  reason.empty() ? Open(zone, cost, action) : Open(zone, kNoCost, "", reason);
}

}  // namespace

// What was being dragged may have been destroyed, and will then never be let go.
void ActionZoneManager::Update() {
  if (_isDragging && !activeDraggable) CloseZones();
}

void ActionZoneManager::DraggableDragStart(Draggable& draggable) {
  activeDraggable = draggable;
  _isDragging = true;
  if (draggable.CanBeClaimed()) OpenBuyZone(draggable);
  if (draggable.CanBeSold) {
    OpenOrRefuse(*SellZone, draggable.NotSellableReason(), draggable.GetSellPrice(), "Sell");
  }
  if (!draggable.IsOffer()) OpenUseZone(draggable);
}

void ActionZoneManager::OpenBuyZone(Draggable& offer) {
  const auto* item = dynamic_cast<Item*>(&offer);
  const int price = offer.GetBuyPrice();
  if (item && item->NotEnoughSpace()) {
    Open(*BuyZone, kNoCost, "Not enough room!", "Sell something to free up space");
  } else if (!offer.CanBeBought) {
    Open(*BuyZone, kNoCost, "Take");
  } else if (!GameManager::Instance().CanAfford(price)) {
    Open(*BuyZone, kNoCost, "Not enough money", fmt::format("${}", price));
  } else {
    Open(*BuyZone, price, "Buy");
  }
}

// One that is not usable, and does not say why, has no use target.
void ActionZoneManager::OpenUseZone(Draggable& item) {
  const bool usable = item.IsUsable();
  const std::string reason = usable ? "" : item.NotUsableReason();
  if (usable || !reason.empty()) OpenOrRefuse(*UseZone, reason, kNoCost, "Use");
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

// Things may have changed since the target opened, so each action asks again.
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
  activeDraggable = nullptr;
  activeZone = nullptr;
  _isDragging = false;
}

}  // namespace odds
