/*
 * Keeps track of the item just before the Joker in the persistent zone, looking again on
 * activation and whenever the zone changes. A neighbour with a held effect also gets a hidden,
 * active copy, which lives until the neighbour changes or the Joker is deactivated.
 */
#include "items/Items/Joker.h"

#include <algorithm>

#include "items/ItemTemplate.h"
#include "match/PersistentZone.h"

namespace odds {

void Joker::HandleActivate() {
  UpdateLeftItem();
  PersistentZone::Instance().TilesChangedEvent.Add(this, &Joker::OnItemZoneChanged);
}

void Joker::HandleDeactivate() {
  ForgetLeftItem();
  if (PersistentZone* zone = PersistentZone::TryGetInstance()) zone->TilesChangedEvent.Remove(this);
}

// An unchanged neighbour keeps its copy, so that its held effect is not undone and done again at every move.
void Joker::UpdateLeftItem() {
  const auto held = PersistentZone::Instance().OrderedContents();
  const auto place = std::ranges::find(held, this, &Ref<Item>::Get);
  // Null when the Joker is first or is not in the zone; either way place[-1] would be out of
  // range.
  Item* neighbour = place != held.begin() && place != held.end() ? place[-1].Get() : nullptr;
  if (neighbour == _leftItem) return;

  ForgetLeftItem();
  _leftItem = neighbour;
  // A null neighbour stops here too, as dynamic_cast turns null into null.
  if (!dynamic_cast<HeldEffect*>(neighbour)) return;
  _activeLeftItem = Instantiate(*neighbour->Template);
  _activeLeftItem->SetActive(false);
  _activeLeftItem->Activate();
}

void Joker::ForgetLeftItem() {
  _leftItem = nullptr;
  // The field is emptied before the copy is deactivated, so a nested call can't end the same copy
  // twice.
  if (Item* copy = std::exchange(_activeLeftItem, nullptr)) {
    copy->Deactivate();
    copy->Owner().Destroy();
  }
}

}  // namespace odds
