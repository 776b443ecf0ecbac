/*
 * Seats each piece as the child of a slot, so the order the player sees is the order of the slots,
 * while `draggables` keeps its own order until Shuffle or Defrag rewrites it. Pieces come in one
 * by one, in a batch, or dragged over the trigger; each way ends in Admit, and leaving goes
 * through Release, which undoes it. During a drag, Update trades the held piece's slot with one
 * that it has passed. Changes of content or order end in Changed, which hands listeners the
 * contents in slot order.
 */
#include "match/DraggableZone.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/SpriteRenderer.h"
#include "items/Item.h"
#include "match/Tile.h"
#include "presentation/DraggableVisual.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

Object* OccupantOf(const Object& slot) { return slot.ChildCount() > 0 ? &slot.Child(0) : nullptr; }

bool IsFree(const Object* slot) { return slot->ChildCount() == 0; }

void Seat(Object& piece, Object& slot) {
  piece.SetParent(&slot);
  piece.SetLocalPosition({});
}

// A piece in the hand changes its slot without leaving the pointer.
void Assign(Draggable& piece, Object& slot) {
  const Vec2 held = piece.Position();
  Seat(piece.Owner(), slot);
  if (piece.IsDragging) piece.SetPosition(held);
}

}  // namespace

// The slots may exist already, as adding a piece also spawns them; the trigger is heard from here
// on.
template <class T>
void DraggableZone<T>::Start() {
  SpawnMissingSlots();
  ShowEmptyState();
  if (BoxCollider) BoxCollider->Entered.Add(this, &DraggableZone::TakeDragged);
}

// Each debug flag is cleared as it is read, so setting it once acts once.
template <class T>
void DraggableZone<T>::Update() {
  if (std::exchange(DebugLayout, false)) RearrangeSlots();
  if (std::exchange(DebugShake, false)) ShakeCount();
  if (selectedDraggable) SwapWithCrossed();
}

// Looks at the piece's own link to its zone instead of searching, so Admit and Release must keep
// that link true. Null gives false.
template <class T>
bool DraggableZone<T>::Contains(Arg<const T> draggable) const {
  return draggable.Get() && draggable.Get()->CurrentZone == &Owner();
}

template <class T>
auto DraggableZone<T>::OrderedContents() const -> Contents {
  Contents contents;
  contents.reserve(draggables.size());
  for (const Object* slot : slots) {
    if (const Object* occupant = OccupantOf(*slot)) contents.emplace_back(occupant->Get<T>());
  }
  return contents;
}

template <class T>
T* DraggableZone<T>::FindRandomTile() const {
  return IsEmpty() ? nullptr : PickRandom(draggables).Get();
}

// Searches in the order of `draggables`, not of the slots, and passes over references that have
// gone null.
template <class T>
T* DraggableZone<T>::FindSpecificTile(const std::function<bool(const T&)>& predicate) const {
  const auto found = std::ranges::find_if(draggables, [&](const T* held) { return held && predicate(*held); });
  return found == draggables.end() ? nullptr : found->Get();
}

// A piece dragged in takes the slot nearest to it and stays in the hand; any other ends its press
// and goes to the first empty slot. A former zone is not told here: TakeDragged releases the piece
// from it beforehand.
template <class T>
void DraggableZone<T>::AddDraggable(Arg<T> draggable, bool zoneTransfer) {
  T& piece = *draggable.Get();
  SpawnMissingSlots();
  if (zoneTransfer) {
    // No reset of the local position, unlike Seat, because the pointer still leads the piece.
    piece.Owner().SetParent(&MakeRoomNear(piece.Position().x));
    UpdateIndices();
  } else {
    piece.CancelDrag();
    Seat(piece.Owner(), FirstEmptySlot());
  }
  Admit(piece);
  if (removeEmptySlots) RearrangeSlots();
  HandleDraggableAdded(piece);
  Changed();
}

template <class T>
void DraggableZone<T>::AddDraggables(size_t count, const std::function<T&(size_t)>& make) {
  if (count == 0) return;
  SpawnMissingSlots();
  // Since `free` never steps back, the whole batch walks the slots once. With 8 taken slots and 2
  // pieces it reaches 8, spawns a slot, moves on to 9 and spawns another.
  size_t free = 0;  // no slot before it is free
  for (size_t i = 0; i < count; ++i) {
    // Each is seated as soon as it is made, while it is still the newest of its siblings.
    T& piece = make(i);
    piece.CancelDrag();
    while (free < slots.size() && !IsFree(slots[free])) ++free;
    Seat(piece.Owner(), free < slots.size() ? *slots[free] : SpawnSlot());
    Admit(piece);
    HandleDraggableAdded(piece);
  }
  if (removeEmptySlots) RearrangeSlots();
  Changed();
}

// Expects the piece to be in its slot already. Whatever is set up here has its counterpart in
// Release.
template <class T>
void DraggableZone<T>::Admit(T& piece) {
  if (piece.visual) {
    const SpriteRenderer* backing = Owner().template Get<SpriteRenderer>();
    piece.visual->SetSortingLayer(backing ? backing->Layer : "Default");
  }
  piece.CurrentZone = Owner();
  draggables.emplace_back(piece);
  Listen(piece);
}

// The drag is cancelled while the zone still listens, so the end of the drag clears
// `selectedDraggable` in the usual way.
template <class T>
void DraggableZone<T>::RemoveDraggable(Arg<T> draggable) {
  if (!Contains(draggable.Get())) return;
  draggable.Get()->CancelDrag();
  Release(*draggable.Get());
}

// Does not end a drag, which lets TakeDragged carry a held piece from one zone to another.
// References that have gone null are swept out along with the piece.
template <class T>
void DraggableZone<T>::Release(T& draggable) {
  std::erase_if(draggables, [&](const T* held) { return !held || held == &draggable; });
  draggable.CurrentZone = nullptr;
  if (selectedDraggable == &draggable) selectedDraggable = nullptr;
  if (hoveredTile == &draggable) hoveredTile = nullptr;
  draggable.MouseEnterEvent.Remove(this);
  draggable.MouseExitEvent.Remove(this);
  draggable.BeginDragEvent.Remove(this);
  draggable.EndDragEvent.Remove(this);
  // From here the slot counts as free, so this must come before the slots are rearranged or
  // packed.
  draggable.Owner().SetParent(nullptr);

  if (removeEmptySlots) RearrangeSlots();
  if (DefragOnChange) Defrag();
  HandleDraggableRemoved(draggable);
  Changed();
}

template <class T>
void DraggableZone<T>::HandleDraggableAdded(T& draggable) {
  if (SelectOnAdd) draggable.Select();
}

template <class T>
void DraggableZone<T>::HandleDraggableRemoved(T& draggable) {
  if (DeselectOnRemove) draggable.Deselect();
}

// A listener added here needs its Remove in Release, or the piece would go on reporting to a zone
// that it has left.
template <class T>
void DraggableZone<T>::Listen(T& draggable) {
  T* piece = &draggable;
  piece->MouseEnterEvent.Add(this, [this, piece] { hoveredTile = piece; });
  piece->MouseExitEvent.Add(this, [this, piece] {
    // The pointer may have entered a neighbour before it left this piece, and that neighbour must
    // stay hovered.
    if (hoveredTile == piece) hoveredTile = nullptr;
  });
  piece->BeginDragEvent.Add(this, [this, piece] { selectedDraggable = piece; });
  piece->EndDragEvent.Add(this, [this, piece] {
    piece->SetLocalPosition({});
    selectedDraggable = nullptr;
  });
}

// Reorders `draggables` itself and seats the pieces to match, so the order of their coming is
// lost.
template <class T>
void DraggableZone<T>::Shuffle() {
  for (int last = Count() - 1; last > 0; --last) {
    std::swap(draggables[last], draggables[Random::Range(0, last + 1)]);
  }
  Pack();
}

// Closes the gaps and keeps the visible order: slots holding A, nothing, B become A, B.
template <class T>
void DraggableZone<T>::Defrag() {
  draggables = OrderedContents();
  Pack();
}

// Seats piece i in slot i. A slot may hold two pieces midway, until the second is moved to its
// own, so occupants should not be read before the loop ends.
template <class T>
void DraggableZone<T>::Pack() {
  for (int i = 0; i < Count(); ++i) Assign(*draggables[i], *slots[i]);
  UpdateIndices();
  Changed();
}

// Numbers the taken slots alone: if 0, 2 and 3 are taken, they move to places 0, 1 and 2. Empty
// slots stay where they are.
template <class T>
void DraggableZone<T>::RearrangeSlots() {
  int place = 0;
  for (Object* slot : slots) {
    if (!IsFree(slot)) slot->SetLocalPosition(GridPosition(place++));
  }
}

// Rows are `slotsToSpawn` wide and run downwards. With 8 columns, a size of 4 and a gap of 0.25,
// index 9 is column 1 of row 1, at (4.25, -4.25). The minimum of 1 prevents a division by zero.
template <class T>
Vec2 DraggableZone<T>::GridPosition(int index) const {
  const int columns = std::max(slotsToSpawn, 1);
  return Vec2(index % columns, -(index / columns)) * (slotSize + slotGap);
}

template <class T>
Object& DraggableZone<T>::SpawnSlot() {
  Object& slot = slotPrefab ? Instantiate(slotPrefab, &Owner()) : Owner().AddChild("Slot");
  // Draggable finds its slot by this tag; without it ParentIndex would be 0 for every piece here.
  slot.Tag = Draggable::kSlotTag;
  slot.SetLocalPosition(SlotSpawnOffset + GridPosition(static_cast<int>(slots.size())));
  slots.emplace_back(slot);
  return slot;
}

template <class T>
void DraggableZone<T>::SpawnMissingSlots() {
  while (std::ssize(slots) < slotsToSpawn) SpawnSlot();
}

template <class T>
Object& DraggableZone<T>::FirstEmptySlot() {
  const auto free = std::ranges::find_if(slots, IsFree);
  return free == slots.end() ? SpawnSlot() : **free;
}

// An empty slot gives way to the first of its run of empty ones. A taken one is cleared by shunting its
// neighbours to the right, and round to the start if need be.
template <class T>
Object& DraggableZone<T>::MakeRoomNear(float x) {
  // The shunting below stops at a free slot, so there has to be one. This also covers a zone with
  // no slots.
  if (std::ranges::none_of(slots, IsFree)) SpawnSlot();
  const auto distance = [x](const Object* slot) { return std::abs(slot->Position().x - x); };
  size_t target = std::ranges::min_element(slots, {}, distance) - slots.begin();
  while (target > 0 && IsFree(slots[target]) && IsFree(slots[target - 1])) --target;

  Object* displaced = OccupantOf(*slots[target]);
  for (size_t next = target + 1; displaced; ++next) {
    Object& slot = *slots[next % slots.size()];
    // The slot's occupant is read before the newcomer is seated. For A, B, C and a free slot, with
    // B's as target, B goes to C's slot, C to the free one, and the loop ends.
    Seat(*std::exchange(displaced, OccupantOf(slot)), slot);
  }
  return *slots[target];
}

template <class T>
void DraggableZone<T>::TakeDragged(odds::BoxCollider& entering) {
  const Object& object = entering.Owner();
  if (IsFull() || object.Tag != Tile::kTag || object.Get<Tile>()->IsBaseBlank()) return;
  T* piece = object.Get<T>();
  if (!piece || !piece->IsDragging || Contains(piece)) return;

  // Release and not RemoveDraggable, which would cancel the drag that brings the piece here.
  if (piece->CurrentZone) piece->CurrentZone->template Get<DraggableZone>()->Release(*piece);
  AddDraggable(piece, /*zoneTransfer=*/true);
  // The drag began before this zone listened to the piece, so its BeginDragEvent was missed.
  selectedDraggable = piece;
}

// A piece is crossed when its side by position contradicts its side by slot. Held in slot 2 at x
// 5, with slot 3's piece at x 4: 1 * (2 - 3) is below 0, so they swap. The held piece compares as
// 0 with itself and never matches. One swap is made per call.
template <class T>
void DraggableZone<T>::SwapWithCrossed() {
  T& held = *selectedDraggable;
  if (!held.CanChangePlace()) return;
  T* crossed = FindSpecificTile([&](const T& other) {
    const float ahead = held.Position().x - other.Position().x;
    return ahead * static_cast<float>(held.ParentIndex() - other.ParentIndex()) < 0;
  });
  if (!crossed) return;

  Object& vacated = *held.Owner().Parent();
  held.Owner().SetParent(crossed->Owner().Parent());
  Seat(crossed->Owner(), vacated);
  // The slots are already exchanged here, so the indices compared are the new ones.
  if (crossed->visual) crossed->visual->Swap(crossed->ParentIndex() > held.ParentIndex() ? -1.f : 1.f);
  UpdateIndices();
  Changed();
}

template <class T>
void DraggableZone<T>::UpdateIndices() {
  for (const T* held : draggables) {
    if (held && held->visual) held->visual->UpdateIndex();
  }
}

template <class T>
void DraggableZone<T>::Changed() {
  TilesChangedEvent.Raise(OrderedContents());
  ShowEmptyState();
}

template <class T>
void DraggableZone<T>::ShowEmptyState() {
  if (emptyState) emptyState->SetActive(IsEmpty());
}

// The members are defined in this file, so a zone of another type needs its line here, and an
// `extern` one in the header.
template class DraggableZone<Item>;
template class DraggableZone<Tile>;

}  // namespace odds
