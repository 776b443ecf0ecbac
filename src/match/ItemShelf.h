// What the two zones of the player's items share. An item is activated as it enters one and deactivated as it
// leaves, however it leaves.
#pragma once

#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "items/Item.h"
#include "match/GenericItemZone.h"
#include "words/Singleton.h"

namespace odds {

class Label;

class ItemShelf : public GenericItemZone {
 public:
  Ref<Label> CountText;
  Prefab<ItemWrapper> WrapperPrefab;

  // Does nothing when the shelf is full.
  void AddItem(Item& item) override;
  // Takes the item off the shelf and destroys it, leaving its slot empty.
  void DestroyItem(Item& item);
  void ClearAllItems();
  bool IsItemEnabled(std::string_view name) const { return GetItem(name) != nullptr; }
  Item* GetItem(std::string_view name) const;
  void ShakeCount() override;

 protected:
  void HandleDraggableAdded(Item& item) override;
  void HandleDraggableRemoved(Item& item) override;
  void RefreshCount();
};

// A shelf of which a scene has one.
template <class T>
class OnlyShelf : public ItemShelf, public FirstInstance<T> {
 protected:
  void Awake() override {
    if (!this->Register()) return Log::Error("More than one ItemZone instance found.");
    ItemShelf::Awake();
    RefreshCount();
  }
};

}  // namespace odds
