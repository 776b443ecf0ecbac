// A cell that holds one offer, paid or free, until it is the player's or makes way for another.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class Draggable;

class OfferSlot : public Component {
 public:
  Ref<Object> ItemParent;
  Ref<Object> Item;
  float OfferScale = 1;  // how much larger than its usual size the offer is shown

  Draggable* Offer() const;
  // The offer of a locked cell can be looked at but not had.
  void SetLocked(bool isLocked);

 protected:
  // Destroys the offer that was here. Offers are dragged on phones and clicked on desktop.
  void Place(Draggable& offer);
  // Lets go of the offer, which stays where it is.
  void Release();
  void DestroyOffer();

  void LateUpdate() override;

 private:
  bool _isLocked = false;
  Vec2 _lastPosition{};
};

}  // namespace odds
