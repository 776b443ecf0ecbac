// The stickers, pool balls and packs. The number in a sticker's or a pack's row is its weight in the rolls.
#include <fmt/format.h>

#include "items/Items/Consumables/BallItem.h"
#include "items/Items/Consumables/BoardStickers.h"
#include "items/Items/Consumables/Brain.h"
#include "items/Items/Consumables/MatchStickers.h"
#include "items/Items/Consumables/Packs.h"
#include "items/Items/Consumables/TileStickers.h"
#include "items/Items/Consumables/UpgradeStickers.h"
#include "scenes/ItemTables.h"

namespace odds {
namespace {

constexpr int kStickerPrice = 3;
constexpr int kBallPrice = 3;
constexpr int kPackPrice = 4;

// T supplies what the sticker does, while price, rarity and kind are the same for each one. Only
// the weight sets stickers apart in a roll: a 3 counts three times as much as a 1.
template <class T>
ItemTemplate StickerRow(const char* name, float weight) {
  return {name, Behaviour<T>(), kStickerPrice, weight, RarityLevel::Common, ItemKind::Sticker};
}

// One class serves every ball. The length goes into both the name and the behaviour, so BallRow(8)
// makes the "8-Ball" with a BallItem of 8, and the two cannot disagree.
ItemTemplate BallRow(int length) {
  return {fmt::format("{}-Ball", length),
          Behaviour<BallItem>(length),
          kBallPrice,
          1,
          RarityLevel::Common,
          ItemKind::PoolBall};
}

// The pack weights add up to 10, so in a roll among packs alone a weight of 3 would mean 3 in 10.
template <class T>
ItemTemplate PackRow(const char* name, float weight) {
  return {name, Behaviour<T>(), kPackPrice, weight, RarityLevel::Common, ItemKind::Pack};
}

}  // namespace

// The rows are built on the first call and live until the program ends, so the span stays valid
// for whoever keeps it. The tutorial looks for an item named "Crown", so a change to that name has
// to be made there too.
std::span<const ItemTemplate> ConsumableTable() {
  static const ItemTemplate rows[] = {
      StickerRow<Bust>("Bust", 3),
      StickerRow<LogSticker>("Log", 3),
      StickerRow<Chalk>("Chalk", 2),
      StickerRow<Crown>("Crown", 3),
      StickerRow<Jacket>("Jacket", 3),
      StickerRow<Pillow>("Pillow", 2),
      StickerRow<Ring>("Ring", 2),
      StickerRow<Screw>("Screw", 2),
      StickerRow<Trash>("Trash", 2),
      StickerRow<Mirror>("Mirror", 2),
      StickerRow<Chili>("Chili", 2),
      StickerRow<Eraser>("Eraser", 2),
      StickerRow<Coin>("Coin", 2),
      StickerRow<Sword>("Sword", 1),
      StickerRow<Compass>("Compass", 1),
      StickerRow<Stamp>("Stamp", 1),
      StickerRow<Brain>("Brain", 2),
      StickerRow<Mushroom>("Mushroom", 1),
      StickerRow<PoolCue>("Pool Cue", 2),
      BallRow(1),
      BallRow(2),
      BallRow(3),
      BallRow(4),
      BallRow(5),
      BallRow(6),
      BallRow(7),
      BallRow(8),
      PackRow<KnickKnackPack>("Knick Knack Pack", 3),
      PackRow<LetterPack>("Letter Pack", 2),
      PackRow<PoolBallPack>("Pool Ball Pack", 3),
      PackRow<StickerPack>("Sticker Pack", 2),
  };
  return rows;
}

}  // namespace odds
