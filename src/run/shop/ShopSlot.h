// One cell of a shop shelf: an offer with its price tag, or the mark that says it has been sold.
#pragma once

#include "run/shop/OfferSlot.h"

namespace odds {

class Label;
class SpriteRenderer;

class ShopSlot : public OfferSlot {
 public:
  enum class SlotType { Persistent, Consumable, Letter, Pack };

  Ref<SpriteRenderer> BackgroundSprite;
  Ref<Label> AmountText;
  SlotType Type = SlotType::Persistent;
  Ref<Object> PriceObject;
  Ref<Object> SoldObject;

  // `item` is the object of a tile or an item.
  void RegisterItem(SlotType type, Object& item, int price);
  void MarkSold();
  void ClearItem();
};

}  // namespace odds
