/*
 * Moves one shop cell between three looks: price tag, sold mark, or neither. Stocking subscribes
 * to the offer's buy event, which is what later marks the cell sold.
 */
#include "run/shop/ShopSlot.h"

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "match/Draggable.h"
#include "match/GameManager.h"

namespace odds {

void ShopSlot::RegisterItem(SlotType type, Object& item, int price) {
  Draggable& offer = *item.Get<Draggable>();
  Place(offer);
  Type = type;
  SoldObject->SetActive(false);
  PriceObject->SetActive(true);
  AmountText->Text = std::to_string(price);
  offer.MarkBuyable();
  offer.Placement = GameManager::Instance().IsMobile ? Tooltip::Placement::Top : Tooltip::Placement::Right;
  offer.OnBuyEvent.Add(this, &ShopSlot::MarkSold);
}

void ShopSlot::MarkSold() {
  // Stops listening before Release, while the slot can still look the offer up.
  if (Draggable* offer = Offer()) offer->OnBuyEvent.Remove(this);
  Release();
  PriceObject->SetActive(false);
  SoldObject->SetActive(true);
  PunchRotation(SoldObject, 15, 0.25f);
}

void ShopSlot::ClearItem() {
  DestroyOffer();
  PriceObject->SetActive(false);
  SoldObject->SetActive(false);
}

}  // namespace odds
