/*
 * Adds to the cell a callback that runs when its offer is taken. SetItem opens the cell for one
 * offer and Clear closes it again, leaving the offer alive; StopListening stays set until the next
 * SetItem.
 */
#include "run/shop/RewardSlot.h"

#include "items/Item.h"
#include "match/GameManager.h"

namespace odds {

void RewardSlot::SetItem(SlotType type, Object& item, std::function<void()> handleSelect) {
  Draggable& offer = *item.Get<Draggable>();
  StopListening = false;
  Place(offer);
  HandleSelect = std::move(handleSelect);
  offer.MarkTakable();
  offer.OnTakeEvent.Add(this, &RewardSlot::CompleteReward);
  offer.Placement = GameManager::Instance().IsMobile ? Tooltip::Placement::Bottom : Tooltip::Placement::Right;
  // The qualified name is needed because the inherited member Item hides the class.
  if (type == SlotType::PoolBall) item.Get<odds::Item>()->UseImmediately = true;
}

void RewardSlot::Clear() {
  // Must come before Release, after which Offer returns null and the listener could no longer be
  // removed.
  if (Draggable* offer = Offer()) offer->OnTakeEvent.Remove(this);
  Release();
  HandleSelect = nullptr;
  StopListening = true;
}

void RewardSlot::ClearAndDestroyItem() {
  HandleSelect = nullptr;
  DestroyOffer();
}

void RewardSlot::CompleteReward() {
  // A copy, because the callback clears this cell.
  if (const auto handleSelect = HandleSelect; handleSelect && !StopListening) handleSelect();
}

}  // namespace odds
