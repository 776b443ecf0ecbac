/*
 * Turns a sprite into quads for the draw list. Emit settles the rectangle, the part that may show
 * and the resolution, then lays the picture out whole, in nine slices or as tiles. Each way ends
 * in Pieces::Add, which cuts, drops what is off the stage and appends a copy of the shared quad.
 * Tint, resolution and flags must therefore be set before the first piece is added.
 */
#include "engine/draw/SpriteRenderer.h"

#include <array>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"

namespace odds {
namespace {

// Adds pieces of one sprite to a draw list. Rectangles are in the space that `ToScreen` starts in.
struct Pieces {
  DrawList& List;
  SpriteQuad Quad;
  Affine ToScreen;
  Rect Visible;

  void Add(const Rect& place, const Rect& source) {
    const Rect cut{glm::max(place.Min, Visible.Min), glm::min(place.Max, Visible.Max)};
    // This also drops slices without area, and keeps the division below from meeting a side of 0.
    if (cut.Size().x <= 0 || cut.Size().y <= 0) return;
    // The source is cut in the same proportion as the place: if a place from 0 to 10 shows only
    // from 4 on, a source from 0 to 1 is read from 0.4.
    const Vec2 toSource = source.Size() / place.Size();
    Quad.Source = {source.Min + (cut.Min - place.Min) * toSource,
                   source.Max - (place.Max - cut.Max) * toSource};
    Quad.Place = ToScreen * Affine{{cut.Size().x, 0}, {0, cut.Size().y}, cut.Min};
    if (Quad.FillsView || IsOnStage()) List.Quads.emplace_back(Quad);
  }

  // With room to spare for a material's blur or halo.
  bool IsOnStage() const { return (Quad.Place * Rect{Vec2(-0.25f), Vec2(1.25f)}).Overlaps(List.Stage); }

  void AddSliced(const Rect& place, Vec2 border, Vec2 sourceBorder) {
    // Four stops on each axis bound three strips. With a border of 10, a width of 100 splits into
    // 10, 80 and 10, and only the middle strip stretches.
    const std::array stops{place.Min, place.Min + border, place.Max - border, place.Max};
    const std::array sourceStops{Vec2(0), sourceBorder, 1.f - sourceBorder, Vec2(1)};
    for (size_t y = 0; y < 3; ++y) {
      for (size_t x = 0; x < 3; ++x) {
        Add({{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}},
            {{sourceStops[x].x, sourceStops[y].y}, {sourceStops[x + 1].x, sourceStops[y + 1].y}});
      }
    }
  }

  void AddTiled(const Rect& place, Vec2 tile) {
    // Rounded up, so the last tiles may stick out until Add cuts them: a width of 25 with tiles of
    // 10 takes three, the last one showing half.
    const Vec2Int count = glm::ceil(place.Size() / tile);
    for (int y = 0; y < count.y; ++y) {
      for (int x = 0; x < count.x; ++x) {
        const Vec2 corner = place.Min + Vec2(x, y) * tile;
        Add({corner, corner + tile}, {Vec2(0), Vec2(1)});
      }
    }
  }
};

}  // namespace

float SpriteRenderer::UnitLength() const { return 1 / kCanvasUnits; }

Vec2 SpriteRenderer::DrawnSize() const { return Size.value_or(Sprite ? Sprite->Size * UnitLength() : Vec2{}); }

void SpriteRenderer::Emit(DrawList& list, const Affine& toScreen, float opacity) {
  if (!Sprite) return;
  const Rect place = FillsView ? Camera::View() : Rect::Around({}, DrawnSize());
  const float unit = FillsView ? 1 / kCanvasUnits : UnitLength();
  Pieces pieces{list, {Sprite, Material}, FillsView ? Camera::ToScreen() : toScreen, place};
  pieces.Quad.Tint = Tint.WithAlpha(Tint.A * opacity);
  pieces.Quad.FillsView = FillsView;
  if (Mask) {
    const Rect window = Owner().ToWorld().Inverse() * Mask->Owner().ToWorld() * Rect::Around({}, Mask->Size);
    // If the mask misses the sprite, this rectangle turns inside out and Add drops every piece.
    pieces.Visible = {glm::max(place.Min, window.Min), glm::min(place.Max, window.Max)};
  }

  const Vec2 zoom(glm::length(pieces.ToScreen.AxisX), glm::length(pieces.ToScreen.AxisY));
  // Tiling takes precedence, and a border is then ignored.
  if (Tiled) {
    pieces.Quad.PixelsPerUnit = zoom.x * unit;
    pieces.AddTiled(place, Sprite->Size * unit);
  } else if (Border > 0) {
    // Where there is no room for the corners they shrink, keeping their shape.
    const float border = glm::min(Border * unit, glm::min(place.Size().x, place.Size().y) / 2);
    // The corners set the resolution. With Border 20, a unit of 1 and a place of 100 by 30, the
    // border shrinks to 15, which gives 0.75 pixels per canvas unit at zoom 1.
    pieces.Quad.PixelsPerUnit = glm::max(zoom.x, zoom.y) * border / Border;
    pieces.AddSliced(place, Vec2(border), Border / Sprite->Size);
  } else {
    const Vec2 detail = zoom * place.Size() / Sprite->Size;
    // The more enlarged axis decides, so that the picture is not too coarse along either.
    pieces.Quad.PixelsPerUnit = glm::max(detail.x, detail.y);
    pieces.Add(place, {Vec2(0), Vec2(1)});
  }
}

}  // namespace odds
