/*
 * Lays prizes around a wheel, turns it by a random whole number of slices and raises
 * OnSpinCompleted with the prize at the pointer. _placedItems is indexed by slice, which links the
 * layout to the result, so entries are blanked and not erased. A spin uses up the interactable
 * flag, which must be set again before the next.
 */
#include "run/events/Wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/time/Animate.h"
#include "items/Item.h"
#include "presentation/DraggableVisual.h"
#include "presentation/HapticManager.h"

namespace odds {

void Wheel::PlaceItems(ItemTemplates items, int bankruptSlotIndex) {
  ClearItems();
  // The index may equal the number of items, which puts the bankruptcy last, but it must not be
  // negative. Five prizes with index 2 give prizes 0 and 1, the bankruptcy, then prizes 2 to 4.
  const int bankruptSlice = std::min(bankruptSlotIndex, static_cast<int>(items.size()));
  items.insert(items.begin() + bankruptSlice, BankruptItemPrefab);
  BankruptShade->SetLocalRotation(SliceAngle() * static_cast<float>(bankruptSlice));
  for (int slice = 0; slice < std::min(NumberOfSlices, static_cast<int>(items.size())); ++slice) {
    Item& prize = Instantiate(*items[slice], &Owner());
    if (slice != bankruptSlice) prize.RollEdition();
    prize.Enabled = false;
    // Slice 0 lies at 180 degrees, the left; with six slices, slice 1 lies at 240.
    prize.SetLocalPosition(Heading(180 + SliceAngle() * static_cast<float>(slice)) * ItemRadius);
    _placedItems.emplace_back(prize);
  }
}

// Left to trail behind, the prizes' pictures would fall out of their slices.
void Wheel::LateUpdate() {
  for (const Item* prize : _placedItems) {
    if (prize) prize->visual->Snap();
  }
}

void Wheel::ClearItems() {
  // Entries blanked by Release are skipped, so a prize that was given away survives.
  for (Item* prize : std::exchange(_placedItems, {})) {
    if (prize) prize->Owner().DestroyNow();
  }
}

void Wheel::Release(const Item& prize) {
  for (Ref<Item>& placed : _placedItems) {
    if (placed == &prize) placed = nullptr;
  }
}

void Wheel::Spin() {
  if (!_isSpinning && _isInteractable) StartRoutine(SpinWheel());
}

Routine Wheel::SpinWheel() {
  _isSpinning = true;
  _isInteractable = false;
  // Rounding to whole slices makes the wheel stop in the middle of one. With six slices, 2.52
  // turns are 15.12 slices, rounded to 15, or 900 degrees.
  const float steps = std::nearbyint(Random::Range(MinSpins, MaxSpins) * 360 / SliceAngle());
  StartRoutine(PlaySpinningHaptics());
  co_await RotateBy(this, steps * SliceAngle(), SpinDuration).Ease(SpinEase);

  if (const size_t slice = SliceAtPointer(); slice < _placedItems.size() && _placedItems[slice]) {
    OnSpinCompleted.Raise(*_placedItems[slice]);
  }
  _isSpinning = false;
}

size_t Wheel::SliceAtPointer() const {
  // Turning the wheel forward brings earlier slices to the pointer, hence the subtraction. A turn
  // of 60 degrees with six slices is 1 and gives slice 5. The second modulo brings 6 back to 0 for
  // an unturned wheel.
  const long turned = std::lround(Owner().LocalRotation() / SliceAngle()) % NumberOfSlices;
  return static_cast<size_t>((NumberOfSlices - turned) % NumberOfSlices);
}

Routine Wheel::PlaySpinningHaptics() {
  // Needs _isSpinning set before it starts, and stops at the first check after SpinWheel clears
  // it.
  while (_isSpinning) {
    HapticManager::Pulse(HapticType::SoftImpact);
    co_await Seconds(0.15f);
  }
}

}  // namespace odds
