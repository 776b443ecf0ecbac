/*
 * Offers one spin of a Wheel: Setup rolls the prizes and slides the wheel in, Spin commits the
 * player, and the wheel's completion event leads through CompleteEvent to Award and Finish. The
 * pointer is placed anew in LateUpdate, so it slides along with the wheel but doesn't turn with
 * it.
 */
#include "run/events/WheelEvent.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "items/ItemDB.h"
#include "items/Items/Bankrupt.h"
#include "match/PersistentZone.h"
#include "run/events/Wheel.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

// Together with the bankruptcy this fills the wheel's default six slices.
constexpr int kPrizeCount = 5;

// Empty only when there is no knick-knack left to give.
ItemTemplates RollPrizes() {
  ItemDB& items = ItemDB::Instance();
  // A short roll is filled up with repeats: three prizes get two more, drawn from the list as it
  // grows.
  ItemTemplates prizes = items.RollPersistents(items.LegendaryOnlyDropTable, kPrizeCount + 1);
  while (!prizes.empty() && prizes.size() < kPrizeCount) prizes.push_back(PickRandom(prizes));
  // Resizing an empty list would make five blank entries, and Setup would no longer see that there
  // is nothing to win.
  if (!prizes.empty()) prizes.resize(kPrizeCount);
  return prizes;
}

}  // namespace

void WheelEvent::Connect() {
  // Measured against the wheel's shown position, not its current one, so it holds wherever the
  // wheel stands.
  _pointerOffset = Pointer->LocalPosition() - WheelStartPosition->LocalPosition();
  WheelObject->OnSpinCompleted.Add(this, [this](Item& prize) { StartRoutine(CompleteEvent(prize)); });
  SpinButton->OnClick.Add(this, &WheelEvent::Spin);
  SkipButton->OnClick.Add(this, &WheelEvent::Finish);
}

void WheelEvent::PlacePointer() { Pointer->SetLocalPosition(WheelObject->LocalPosition() + _pointerOffset); }

void WheelEvent::Setup() {
  QuestionMarkLevel::Setup();
  SpinButton->Interactable = false;
  WheelObject->SetInteractable(false);
  const ItemTemplates prizes = RollPrizes();
  // With nothing to win, the wheel isn't brought in and the spin button stays disabled, which
  // leaves skipping.
  if (prizes.empty()) return;

  BankruptSlotIndex = std::clamp(BankruptSlotIndex, 0, kPrizeCount);
  EnableAfter(SlideIn(WheelObject, *WheelEndPosition, *WheelStartPosition), *SpinButton,
              [this] { WheelObject->SetInteractable(true); });
  WheelObject->PlaceItems(prizes, BankruptSlotIndex);
}

Tween WheelEvent::Teardown() {
  QuestionMarkLevel::Teardown();
  WheelObject->SetInteractable(false);
  return SlideOut(WheelObject, *WheelEndPosition);
}

void WheelEvent::Spin() {
  PersistentZone& shelf = PersistentZone::Instance();
  // A full shelf stops the spin before Commit, so the player can make room or skip.
  if (shelf.IsFull()) return shelf.ShakeCount();
  Commit();
  WheelObject->Spin();
}

Routine WheelEvent::CompleteEvent(Ref<Item> winningItem) {
  Award(*winningItem);
  co_await Seconds(1);
  co_await SlideOut(WheelObject, *WheelEndPosition);
  Finish();
}

void WheelEvent::Award(Item& prize) {
  PersistentZone& shelf = PersistentZone::Instance();
  // Tested before the full shelf, because a bankruptcy must empty that shelf too.
  if (dynamic_cast<Bankrupt*>(&prize)) return shelf.ClearAllItems();
  if (shelf.IsFull()) return shelf.ShakeCount();

  // Without this the wheel would destroy the won prize at its next ClearItems. Detaching it then
  // lets the rotation and scale be reset free of the turned wheel.
  WheelObject->Release(prize);
  prize.Owner().SetParent(nullptr);
  prize.Owner().SetRotation(0);
  prize.Owner().SetLocalScale(1);
  prize.Buy(/*charge=*/false);
}

}  // namespace odds
