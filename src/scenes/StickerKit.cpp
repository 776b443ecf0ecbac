/*
 * Makes one sticker's white patch, the picture over it and the reward slot at the same point, and
 * returns them as a cell.
 */
#include "scenes/StickerKit.h"

#include "run/shop/RewardSlot.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"

namespace odds {

StickerCell AddStickerCell(Object& paper, Vec2 at, int order, float scale) {
  // Static because the sprites are given a pointer to it. Keeping only the pixel's alpha gives the
  // patch the outline of its drawing.
  static const Material white{.Shade = [](Color pixel, Vec2) { return kWhite.WithAlpha(pixel.A); }};
  const auto addPrint = [&](const char* name, int printOrder) -> SpriteRenderer& {
    SpriteRenderer& print = AddSprite(paper, name, "", at, Layers::kProps, printOrder);
    print.Owner().SetLocalScale(kItemScale * scale);
    return print;
  };

  StickerCell cell;
  cell.Backing = addPrint("Backing", order);
  cell.Backing->Material = &white;
  cell.Picture = addPrint("Picture", order + 1);
  cell.Slot = paper.AddChild("StickerSlot", at).Add<RewardSlot>();
  cell.Slot->ItemParent = cell.Slot->Owner();
  cell.Slot->OfferScale = scale;
  return cell;
}

}  // namespace odds
