/*
 * Builds an item's object from its table row: the collider, then the row's behaviour, then the
 * values copied from the row over the defaults of Item.
 */
#include "items/ItemTemplate.h"

#include "items/Item.h"
#include "items/ItemDB.h"

namespace odds {

Item& Instantiate(const ItemTemplate& row, Object* parent) {
  const Prefab<Item> prefab = [&row](Object& object) -> Item& {
    object.Name = row.Name;
    object.Add<BoxCollider>().Size = ItemDB::Instance().ItemSize;
    Item& item = row.AddBehaviour(object);
    // The item keeps the address of the row, so the row must outlive it.
    item.Template = &row;
    item.Name = row.Name;
    item.Price = row.Price;
    item.Rarity = row.Rarity;
    item.IsConsumable = row.Kind != ItemKind::KnickKnack;
    item.IsSticker = row.Kind == ItemKind::Sticker;
    item.UseImmediately = row.Kind == ItemKind::Pack;
    return item;
  };
  return Instantiate(prefab, parent);
}

}  // namespace odds
