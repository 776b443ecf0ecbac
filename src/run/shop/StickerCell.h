// One sticker on a piece of backing paper, for the sticker sheet and the printer. While the paper moves the
// sticker is only a picture on it; at rest the real one takes its place, and peels off a white patch.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace odds {

class Item;
class RewardSlot;
class SpriteRenderer;

struct StickerCell {
  Ref<RewardSlot> Slot;
  Ref<SpriteRenderer> Picture;
  Ref<SpriteRenderer> Backing;

  // Shows a new sticker as a picture. `onTaken` runs once the cell has let go of it.
  void Stock(Item& sticker, std::function<void()> onTaken) const;
  // Swaps the picture for the sticker that can be taken...
  void ShowSticker() const;
  // ...and back, unless it has been.
  void ShowPicture() const;
};

}  // namespace odds
