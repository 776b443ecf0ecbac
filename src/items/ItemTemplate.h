// One row of the item tables: all that is needed to offer an item and to make one. Rows last as long as the
// process, so rolls and offers simply point at them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "items/RarityLevel.h"

namespace odds {

class Item;

// A pack is used as soon as it is bought.
enum class ItemKind { KnickKnack, Sticker, PoolBall, Pack };

struct ItemTemplate {
  std::string Name;  // also that of its drawing and of its objects
  Prefab<Item> AddBehaviour;
  int Price = 5;
  float Weight = 1;  // in the rolls
  RarityLevel Rarity = RarityLevel::Common;
  ItemKind Kind = ItemKind::KnickKnack;
};

using ItemTemplates = std::vector<const ItemTemplate*>;

inline bool IsPoolBall(std::string_view name) { return name.find("-Ball") != std::string_view::npos; }

// For a row: Behaviour<Anchor>(), or Behaviour<BallItem>(3) with arguments for the constructor.
template <class T, class... Args>
Prefab<Item> Behaviour(Args... args) {
  return [=](Object& object) -> Item& { return object.Add<T>(args...); };
}

// A new item that is in no zone yet.
Item& Instantiate(const ItemTemplate& row, Object* parent = nullptr);

}  // namespace odds
