/*
 * Keeps the event registered as the buyer for the length of a visit, and pays for items as they
 * land in the pig. Each sale is its own routine, so several may fly at once; _salesInFlight counts
 * them, and the closing routine waits for it to reach zero.
 */
#include "run/events/PiggyBankEvent.h"

#include "engine/draw/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "items/Item.h"
#include "items/ItemWrapper.h"
#include "match/GameManager.h"
#include "run/events/PiggyBank.h"
#include "run/events/Toss.h"

namespace odds {

void PiggyBankEvent::Connect() {
  SellButton->OnClick.Add(this, [this] { StartRoutine(FinishOnceAllIsPaid()); });
}

void PiggyBankEvent::Setup() {
  QuestionMarkLevel::Setup();
  SetBuyer(this);
  ButtonText->Text = "I'm Done";
  SlideIn(PiggyBankObject, *PiggyEndPosition, *PiggyStartPosition);
}

Tween PiggyBankEvent::Teardown() {
  QuestionMarkLevel::Teardown();
  SetBuyer(nullptr);
  return SlideOut(PiggyBankObject, *PiggyEndPosition);
}

void PiggyBankEvent::SetBuyer(PiggyBankEvent* event) {
  // Set before the prices are refreshed, so that a price which depends on IsActive() sees the new
  // state.
  _active = event;
  for (const Item* item : Scene::FindAll<Item>()) {
    if (item->Wrapper) item->Wrapper->RefreshPrice();
  }
}

Routine PiggyBankEvent::SellItemSequence(Ref<Item> item) {
  // Counted before the first wait, so that pressing the button right after a sale cannot end the
  // visit with the item still in the air.
  ++_salesInFlight;
  item->ClosePanel();
  co_await Toss(item, item->Position(), PiggyBankObject->GetEntryPoint(), 10, 0.75f);
  co_await Move(item, PiggyBankObject->GetDepositPoint(), 0.25f).Ease(Easing::InQuad);

  // The price is read from the item, so this must come before the item is destroyed.
  GameManager::Instance().ModMoney(item->GetSellPrice());
  item->Owner().Destroy();
  PiggyBankObject->PlayReceiveAnimation();
  --_salesInFlight;
}

Routine PiggyBankEvent::FinishOnceAllIsPaid() {
  Commit();
  // With two items in the air the count goes 2, 1, 0, and the visit ends after the second payment.
  co_await Until([this] { return _salesInFlight == 0; });
  Finish();
}

}  // namespace odds
