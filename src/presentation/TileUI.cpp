/*
 * Copies a tile's letter, points, colours and face sprite, once per call, so later changes to the
 * tile don't show here.
 */
#include "presentation/TileUI.h"

#include <cctype>

#include "engine/draw/Label.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "match/Tile.h"

namespace odds {

namespace {

void Fill(Label* label, std::string_view name, std::string text, const Label& original) {
  // An unassigned label costs a warning and nothing more; the rest of the picture is still filled
  // in.
  if (!label) return Log::Warning("{} Text component is not assigned", name);
  label->Text = std::move(text);
  label->Tint = original.Tint;
}

}  // namespace

void TileUI::SetTileData(const Tile* tile) {
  if (!tile) return Log::Warning("Attempted to set null tile data");
  Fill(letterText, "Letter", {static_cast<char>(std::toupper(tile->Data.Letter))}, *tile->letterText);
  Fill(pointsText, "Points", std::to_string(tile->Data.Points), *tile->pointsText);
  image->Sprite = tile->SpriteRenderer->Sprite;
}

}  // namespace odds
