// A cell that holds one offer, paid or free. It is the one door through which the player gets that offer, be
// it by a click on desktop, a digit key or a drop on the buy target.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class Draggable;

class OfferSlot : public Component {
 public:
  Ref<Object> ItemParent;
  Ref<Object> Item;       // the offer, until it is the player's
  float OfferScale = 1;   // how much larger than on the player's shelf it is shown
  bool IsLocked = false;  // the offer can be looked at but not had

  // The cell that this lies in, if any.
  static OfferSlot* Holding(const Draggable& draggable);

  Draggable* Offer() const;
  bool CanBeClaimed() const;
  // Buys a paid offer or takes a free one. The offer itself refuses when money or room is lacking.
  void Claim();

 protected:
  // Destroys the offer that was here. Offers are dragged on phones and clicked on desktop.
  void Place(Draggable& offer);
  // Lets go of the offer, which stays where it is.
  void Release();
  void DestroyOffer();
};

}  // namespace odds
