/*
 * One objection decides both whether a sticker can be used and whether its effect goes ahead. Each
 * kind supplies the change and may replace the rule on the number of tiles, while the shared
 * effect refreshes the UI and the preview afterwards.
 */
#include "items/Items/Consumables/TileStickers.h"

#include "match/MatchManager.h"
#include "match/TileZone.h"
#include "presentation/DraggableVisual.h"

namespace odds {

std::string TileSticker::NotUsableReason() const {
  return std::string(_refusal == Refusal::Explained ? Objection() : "");
}

std::string_view TileSticker::Objection() const {
  // Outside a match this counts as nothing selected, so the match manager is not asked.
  if (!IsMatchRunning()) return ObjectionToCount(0);
  if (AreTilesBusy()) return kTilesAreBusy;
  const MatchManager& match = MatchManager::Instance();
  if (match.BaseBlankSelectedCount() > 0) return NotUsable_NoBaseBlanks;
  return ObjectionToCount(match.SelectedCount());
}

std::string_view TileSticker::ObjectionToCount(int selected) const {
  if (selected == 0) return NotUsable_NoSelections;
  return selected > 2 ? NotUsable_TooManyTiles : "";
}

void TileSticker::TakeEffect(MatchManager& match) {
  if (!Objection().empty()) return;
  Change(match.GetSelectedTiles(), match);
  match.UpdateUI();
  match.RefreshPreview();
}

void TileConverter::Change(const std::vector<Tile*>& selected, MatchManager&) {
  for (Tile* tile : selected) tile->Enhance(_type);
}

void Trash::Change(const std::vector<Tile*>& selected, MatchManager& match) {
  for (Tile* tile : selected) {
    // The tile leaves the field before it is destroyed, so that the field does not keep hold of a
    // dead one.
    match.field->RemoveDraggable(tile);
    tile->Owner().Destroy();
  }
}

std::string_view Mirror::ObjectionToCount(int selected) const {
  return selected == 2 ? "" : "Must select exactly 2 tiles";
}

void Mirror::Change(const std::vector<Tile*>& selected, MatchManager&) {
  // Compares by x: of tiles at 3 and 7, the one at 3 is changed. At equal x, minmax still gives
  // two different tiles, the first as left and the last as right.
  const auto [left, right] =
      std::ranges::minmax(selected, {}, [](const Tile* tile) { return tile->Position().x; });
  // A clone keeps the two tiles from sharing one record.
  left->Set(right->Data.Clone());
  left->ClearDebuff();
  left->visual->Shake();
}

}  // namespace odds
