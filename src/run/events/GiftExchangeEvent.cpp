/*
 * The first item on the shelf is taken off, shut in the gift box and replaced by a rolled gift
 * while the lid is closed. The box's events drive the rest: closing triggers the roll, and opening
 * starts the routine that moves the result to the shelf and ends the event. _isExchanging spans
 * all of this and keeps the texts from reacting to the shelf changes that the swap itself makes.
 */
#include "run/events/GiftExchangeEvent.h"

#include <utility>

#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Button.h"
#include "items/Item.h"
#include "items/ItemDB.h"
#include "match/PersistentZone.h"
#include "presentation/DraggableVisual.h"
#include "presentation/Notecard.h"
#include "run/events/GiftExchange.h"

namespace odds {
namespace {

// All the weight goes to one entry, so the gift's tier is decided by the item given and only the
// pick within it is random.
RarityDistribution GiftOddsFor(RarityLevel given) {
  switch (given) {
    case RarityLevel::Cursed: return {1, 0, 0};
    case RarityLevel::Common: return {0, 1, 0};
    default: return {0, 0, 1};
  }
}

}  // namespace

void GiftExchangeEvent::Connect() {
  GiftExchangeObject->OnExchangeCompleted.Add(this, &GiftExchangeEvent::OnExchangeCompleted);
  GiftExchangeObject->OnLidOpened.Add(this, [this] { StartRoutine(MoveItemToZoneRoutine()); });
  SwapButton->OnClick.Add(this, &GiftExchangeEvent::SwapFirstItem);
  SkipButton->OnClick.Add(this, &GiftExchangeEvent::Finish);
}

void GiftExchangeEvent::Start() {
  PersistentZone::Instance().TilesChangedEvent.Add(this, &GiftExchangeEvent::OnItemsChanged);
}

std::string GiftExchangeEvent::GetBody() {
  // The text is frozen during a swap. Giving away the only item empties the shelf, which would
  // otherwise bring up the line for players who came with none.
  if (!_isExchanging) {
    _currentBodyText = PersistentZone::Instance().IsEmpty()
                           ? "Next time, bring a Knick Knack..."
                           : "Swap your first Knick Knack for a random, rarer one";
  }
  return _currentBodyText;
}

void GiftExchangeEvent::Setup() {
  QuestionMarkLevel::Setup();
  GiftExchangeObject->Reset();
  GiftExchangeObject->SetInteractable(false);
  ShowButtonText();
  // The box accepts an item only once it has finished sliding in.
  EnableAfter(SlideIn(GiftExchangeObject, *BoxEndPosition, *BoxStartPosition), *SwapButton,
              [this] { GiftExchangeObject->SetInteractable(true); });
}

Tween GiftExchangeEvent::Teardown() {
  QuestionMarkLevel::Teardown();
  GiftExchangeObject->SetInteractable(false);
  return SlideOut(GiftExchangeObject, *BoxEndPosition);
}

void GiftExchangeEvent::OnItemsChanged() {
  if (_isExchanging) return;
  ShowButtonText();
  // GetBody overwrites _currentBodyText, so the old text is copied first to tell whether the card
  // needs setting again.
  if (const std::string shown = _currentBodyText; GetBody() != shown)
    Notecard->Set(GetTitle(), _currentBodyText);
}

void GiftExchangeEvent::ShowButtonText() {
  ButtonText->Text = PersistentZone::Instance().IsEmpty() ? "Continue" : "Swap";
}

// The knick-knack leaves the shelf at once, so nothing can sell, copy or replace it while it is in the box.
void GiftExchangeEvent::SwapFirstItem() {
  PersistentZone& shelf = PersistentZone::Instance();
  // With an empty shelf the button reads Continue, and the event ends without a Commit.
  if (shelf.IsEmpty()) return Finish();
  Commit();
  // Must be set before RemoveDraggable, so that OnItemsChanged ignores the change this removal
  // causes.
  _isExchanging = true;
  Item& first = *shelf.OrderedContents().front();
  shelf.RemoveDraggable(first);
  GiftExchangeObject->PlaceItem(first);
}

// With nothing to give in return, the old knick-knack is what comes back out.
void GiftExchangeEvent::OnExchangeCompleted(Item& oldItem) {
  _newItem = oldItem;
  const ItemTemplates gifts = ItemDB::Instance().RollPersistents(GiftOddsFor(oldItem.Rarity), 1);
  if (gifts.empty()) return;
  oldItem.Owner().Destroy();
  _newItem = Instantiate(*gifts.front());
  // The gift goes into the holder while the lid is still closed, so it spins with the box and is
  // there when the lid opens.
  GiftExchangeObject->PlaceItemInHolder(*_newItem);
  _newItem->visual->Snap();
}

// Slides the box away once the new knick-knack has reached its shelf.
Routine GiftExchangeEvent::MoveItemToZoneRoutine() {
  if (!_newItem) co_return;
  co_await Move(_newItem, GiftExchangeObject->RevealPosition->Position(), 0.5f).Ease(Easing::OutBack);
  // _newItem is emptied as the item is handed over, so this event no longer refers to something
  // the shelf now has.
  std::exchange(_newItem, {})->Buy(/*charge=*/false);
  co_await Seconds(0.5f);
  co_await SlideOut(GiftExchangeObject, *BoxEndPosition);
  _isExchanging = false;
  Finish();
}

}  // namespace odds
