#include "run/events/PiggyBankEvent.h"

#include "engine/ui/Button.h"
#include "items/Item.h"
#include "match/GameManager.h"

namespace odds {

void PiggyBankEvent::Setup() {
  QuestionMarkLevel::Setup();
  _active = this;
}

Tween PiggyBankEvent::Teardown() {
  _active = nullptr;
  return QuestionMarkLevel::Teardown();
}

Routine PiggyBankEvent::SellItemSequence(Ref<Item> item) {
  GameManager::Instance().ModMoney(item->GetSellPrice());
  item->Owner().Destroy();
  co_return;
}

void PiggyBankEvent::Start() {
  SellButton->OnClick.Add(this, [this] { LevelCompleted.Raise(); });
}

}  // namespace odds
