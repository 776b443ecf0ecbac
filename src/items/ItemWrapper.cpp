#include "items/ItemWrapper.h"

#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "items/Item.h"

namespace odds {

void ItemWrapper::SetItem(Item& item) {
  _item = item;
  item.RefreshPanel();
}

void ItemWrapper::RefreshPrice() {
  if (_item) CostLabel->Text = std::to_string(_item->GetSellPrice());
}

void ItemWrapper::RefreshButtons() {
  if (!_item) return;
  SellButton->Interactable = _item->IsSellable();
  _item->SetUsableButton(_item->IsUsable());
}

void ItemWrapper::Show() { Canvas->SetActive(true); }

void ItemWrapper::Hide() { Canvas->SetActive(false); }

bool ItemWrapper::IsShown() const { return Canvas->IsActiveSelf(); }

// Only one panel is ever open, so asking is cheap, and no item has to know what its usability depends on.
void ItemWrapper::LateUpdate() {
  if (IsShown()) RefreshButtons();
}

}  // namespace odds
