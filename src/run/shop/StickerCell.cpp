/*
 * Puts a sticker in its slot and swaps between it and its picture by activating one and hiding the
 * other; both swaps do nothing once the slot is empty.
 */
#include "run/shop/StickerCell.h"

#include "items/Item.h"
#include "presentation/DraggableVisual.h"
#include "run/shop/RewardSlot.h"

namespace odds {

void StickerCell::Stock(Item& sticker, std::function<void()> onTaken) const {
  const Ref<DraggableVisual> visual = sticker.visual;
  // The callback copies the slot and visual instead of capturing this, because callers may stock
  // through a temporary StickerCell.
  Slot->SetItem(RewardSlot::SlotType::Consumable, sticker.Owner(),
                [slot = Slot, visual, onTaken = std::move(onTaken)] {
                  slot->Clear();
                  visual->FreezeMovement = false;
                  visual->ShowShadow();
                  onTaken();
                });
  Picture->Sprite = Backing->Sprite = visual->spriteRenderer->Sprite;
  visual->FreezeMovement = !sticker.Enabled;
  visual->HideShadow();
  ShowPicture();
}

void StickerCell::ShowSticker() const {
  const Draggable* sticker = Slot->Offer();
  if (!sticker) return;
  Slot->SetActive(true);
  sticker->visual->Snap();
  Picture->SetActive(false);
}

void StickerCell::ShowPicture() const {
  if (!Slot->Item) return;
  Slot->SetActive(false);
  Picture->SetActive(true);
}

}  // namespace odds
