/*
 * Holds one offer in a cell, shown at OfferScale and withheld while the cell is locked. Place and
 * Release are a pair: the first enlarges the offer, and the second undoes that once the offer has
 * left the cell.
 */
#include "run/shop/OfferSlot.h"

#include "match/Draggable.h"
#include "match/GameManager.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

// Undone by calling it with the inverse factor, 1.25 and then 0.8, so OfferScale must not be zero
// or change in between.
void Enlarge(Draggable& offer, float factor) {
  offer.BoxCollider->Size *= factor;
  offer.visual->defaultScale *= factor;
  offer.visual->scaleOnSelect *= factor;
}

}  // namespace

Draggable* OfferSlot::Offer() const { return Item ? Item->Get<Draggable>() : nullptr; }

void OfferSlot::SetLocked(bool isLocked) {
  // Remembered so that Place can apply the lock to offers that arrive later.
  _isLocked = isLocked;
  if (Draggable* offer = Offer()) offer->IsWithheld = isLocked;
}

void OfferSlot::Place(Draggable& offer) {
  DestroyOffer();
  SetActive(true);
  Item = offer.Owner();
  Item->SetParent(ItemParent, Keep::Local);
  Item->SetLocalPosition({});
  offer.Enabled = GameManager::Instance().IsMobile;
  offer.IsWithheld = _isLocked;
  Enlarge(offer, OfferScale);
  offer.visual->Snap();
  // The picture starts at half its size before it settles.
  offer.visual->Owner().SetLocalScale(offer.visual->defaultScale / 2);
  offer.visual->Settle();
}

void OfferSlot::Release() {
  // An offer still under the cell keeps its enlarged size.
  if (Item && !Item->IsWithin(Owner())) {
    Enlarge(*Offer(), 1 / OfferScale);
    Offer()->visual->Settle();
  }
  Item = nullptr;
}

void OfferSlot::DestroyOffer() {
  if (Item) Item->Destroy();
  Item = nullptr;
}

// A picture that trailed its offer would fall off a shelf that slides.
void OfferSlot::LateUpdate() {
  if (std::exchange(_lastPosition, Position()) == Position()) return;
  if (const Draggable* offer = Offer(); offer && offer->visual && !offer->IsDragging) offer->visual->Snap();
}

}  // namespace odds
