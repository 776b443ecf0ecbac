// An ordered row of slots that hold one draggable each, and in which the player reorders them by dragging.
// The zone's children are its slots and nothing else. It works before it has started, and while it is hidden.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace odds {

class Item;
class Tile;

template <class T>
class DraggableZone : public Component {
 public:
  using Contents = std::vector<Ref<T>>;

  Ref<T> selectedDraggable;
  Ref<T> hoveredTile;
  Prefab<Object> slotPrefab;  // a bare slot when it is not set
  std::string sortingLayerName;
  Vec2 tileScale{1, 1};
  Event<const Contents&> TilesChangedEvent;  // with the contents in slot order

  int slotsToSpawn = 8;
  Vec2 SlotSpawnOffset{};
  float slotSize = 4;
  float slotGap = 0.25f;
  bool removeEmptySlots = false;
  bool DefragOnChange = false;
  bool SelectOnAdd = false;
  bool DeselectOnRemove = false;

  Contents draggables;  // in the order of their coming
  std::vector<Ref<Object>> slots;
  Ref<class BoxCollider> BoxCollider;  // the trigger; a zone without one takes no dragged tiles
  Ref<Object> emptyState;

  float PunchSize = 5;
  float PunchDuration = 0.5f;
  int PunchVibrato = 20;
  float PunchElasticity = 1;
  bool DebugLayout = false;
  bool DebugShake = false;

  int Count() const { return static_cast<int>(draggables.size()); }
  bool IsFull() const { return Count() >= slotsToSpawn; }
  bool IsEmpty() const { return draggables.empty(); }
  bool Contains(Arg<const T> draggable) const;
  Contents OrderedContents() const;
  T* FindRandomTile() const;
  T* FindSpecificTile(const std::function<bool(const T&)>& predicate) const;

  // A full zone grows by a slot. `zoneTransfer` is for one that is being dragged in.
  void AddDraggable(Arg<T> draggable, bool zoneTransfer = false);
  // The same for `count` pieces that `make` gives one at a time, but the change is told once, at the end:
  // however many come, as when a run is loaded, the time that this takes grows only with their number.
  void AddDraggables(size_t count, const std::function<T&(size_t)>& make);
  // Leaves it without a parent, and cancels its drag. One that is not held here is left alone.
  void RemoveDraggable(Arg<T> draggable);
  void Shuffle();
  virtual void Defrag();
  void RearrangeSlots();
  virtual void ShakeCount() {}
  void MarkItemDraggable() {}

 protected:
  virtual void HandleDraggableAdded(T& draggable);
  virtual void HandleDraggableRemoved(T& draggable);

  void Start() override;
  void Update() override;

 private:
  Vec2 GridPosition(int index) const;
  Object& SpawnSlot();
  void SpawnMissingSlots();
  Object& FirstEmptySlot();
  Object& MakeRoomNear(float x);
  void Admit(T& piece);
  void Listen(T& draggable);
  void Release(T& draggable);
  void TakeDragged(odds::BoxCollider& entering);
  void SwapWithCrossed();
  void Pack();
  void UpdateIndices();
  void Changed();
  void ShowEmptyState();
};

extern template class DraggableZone<Item>;
extern template class DraggableZone<Tile>;

}  // namespace odds
