/*
 * Holds the player's items in slots, building each item's sell and play panel the first time it is
 * shelved. The removal hook undoes what the add hook switched on, so selling, the collider and
 * activation follow membership, and both rewrite the count label.
 */
#include "match/ItemShelf.h"

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "items/ItemWrapper.h"
#include "presentation/HapticManager.h"

namespace odds {
namespace {

constexpr int kCountPunchId = 223209;

}  // namespace

void ItemShelf::AddItem(Item& item) {
  if (IsFull() || Contains(item)) return;
  AddDraggable(item);
  item.Placement = Tooltip::Placement::Top;
  // An item that comes with a panel already has its click handlers; going on would build a second
  // panel.
  if (item.Wrapper) return;

  ItemWrapper& panel = Instantiate(WrapperPrefab, &item.Owner());
  item.RegisterWrapper(panel);
  panel.SellButton->OnClick.Add(&item, [&item] { item.Sell(); });
  if (!panel.PlayButton) return;
  panel.PlayButton->OnClick.Add(&item, [&item] {
    if (item.IsUsable()) item.Use();
  });
}

void ItemShelf::HandleDraggableAdded(Item& item) {
  item.CanBeSold = true;
  item.BoxCollider->SetEnabled(true);
  item.Activate();
  RefreshCount();
}

// An item may be seen for a while after it has left, but it is no longer the player's to handle.
void ItemShelf::HandleDraggableRemoved(Item& item) {
  item.CanBeSold = false;
  item.BoxCollider->SetEnabled(false);
  item.ClosePanel();
  item.Deactivate();
  RefreshCount();
}

void ItemShelf::DestroyItem(Item& item) {
  RemoveDraggable(item);
  item.Owner().Destroy();
}

void ItemShelf::ClearAllItems() {
  // Walks a copy, because DestroyItem takes each item out of draggables during the loop.
  for (const Contents held = draggables; Item * item : held) DestroyItem(*item);
  ShakeCount();
}

Item* ItemShelf::GetItem(std::string_view name) const {
  const auto found =
      std::ranges::find_if(draggables, [name](const Ref<Item>& item) { return item->Name == name; });
  return found != draggables.end() ? found->Get() : nullptr;
}

void ItemShelf::ShakeCount() {
  // Finishes a shake still running, so that repeated refusals do not stack punches on the label.
  KillTweens(kCountPunchId, KillMode::Complete);
  PunchRotation(CountText, PunchSize, PunchDuration, PunchVibrato, PunchElasticity).Id(kCountPunchId);
  PunchScale(CountText, 1.05f, PunchDuration, PunchVibrato, PunchElasticity).Id(kCountPunchId);
  HapticManager::Pulse(HapticType::Failure);
}

void ItemShelf::RefreshCount() { CountText->Text = fmt::format("{}/{}", Count(), slotsToSpawn); }

}  // namespace odds
