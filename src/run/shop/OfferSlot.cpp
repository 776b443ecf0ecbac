#include "run/shop/OfferSlot.h"

#include "items/Item.h"
#include "match/Draggable.h"
#include "match/GameManager.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

void Enlarge(Draggable& offer, float factor) {
  offer.BoxCollider->Size *= factor;
  if (!offer.visual) return;
  offer.visual->defaultScale *= factor;
  offer.visual->scaleOnSelect *= factor;
  offer.visual->Settle();
}

}  // namespace

OfferSlot* OfferSlot::Holding(const Draggable& draggable) { return draggable.Owner().GetAbove<OfferSlot>(); }

Draggable* OfferSlot::Offer() const { return Item ? Item->Get<Draggable>() : nullptr; }

bool OfferSlot::CanBeClaimed() const {
  const Draggable* offer = Offer();
  return offer && offer->IsOffer() && !IsLocked && Item->IsActiveInScene();
}

void OfferSlot::Claim() {
  if (CanBeClaimed()) Offer()->Buy(/*charge=*/Offer()->CanBeBought);
}

void OfferSlot::Place(Draggable& offer) {
  DestroyOffer();
  SetActive(true);
  Item = offer.Owner();
  Item->SetParent(ItemParent, Keep::Local);
  Item->SetLocalPosition({});
  offer.Enabled = GameManager::Instance().IsMobile();
  if (!offer.Enabled) offer.SelectEvent.Add(this, &OfferSlot::Claim);
  Enlarge(offer, OfferScale);
  offer.visual->Owner().SetLocalScale(offer.visual->defaultScale);
  offer.visual->Snap();
}

void OfferSlot::Release() {
  if (Draggable* offer = Offer()) {
    offer->SelectEvent.Remove(this);
    if (!offer->IsOffer()) Enlarge(*offer, 1 / OfferScale);
  }
  Item = nullptr;
}

void OfferSlot::DestroyOffer() {
  if (Item) Item->Destroy();
  Item = nullptr;
}

}  // namespace odds
