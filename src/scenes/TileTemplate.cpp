/*
 * Builds a letter tile in separate parts: the tile that is touched and makes sounds, the visual
 * that shows it, the slots, and a flat picture for a canvas. The visual's skeleton comes from
 * AssembleVisual, which leaves its sprites unset so that a caller can supply its own. AddPrint
 * puts the letter and the points on both kinds of picture, with texts that start empty.
 */
#include "scenes/TileTemplate.h"

#include "engine/platform/Resources.h"
#include "match/Tile.h"
#include "presentation/TileUI.h"
#include "presentation/TileVisual.h"
#include "presentation/TouchHandler.h"
#include "scenes/Kit.h"

namespace odds {

namespace {

constexpr const char* kPlainFace = "Tiles/Plain";
constexpr Vec2 kShadowDistance = Units(2, -7);

// What is printed on a face, in canvas units from its centre.
struct Print {
  const char* Name;
  Vec2 At;
  Vec2 Box;
  float Size;
  Align Horizontal;
};
constexpr Print kLetter{"Letter", {-4, 16}, {112, 0}, 92, Align::Centre};
constexpr Print kPoints{"Points", {18, -39}, {80, 0}, 31, Align::End};

// The pages shrink a full bag to half its size, and its points still have to be read.
constexpr Print kListedLetter{"Letter", {-18, 32}, {96, 0}, 80, Align::Centre};
constexpr Print kListedPoints{"Points", {8, -30}, {104, 0}, 54, Align::End};

// `unit` scales the place, the box and the text size alike, so one way of writing a Print serves
// both the world, with Units(1), and a canvas, with 1.
Label& AddPrint(Object& parent, const Print& print, float unit) {
  return AddLabel(parent, print.Name, "", print.At * unit, print.Box * unit,
                  {.Size = print.Size * unit, .Tint = kBlack, .Horizontal = print.Horizontal});
}

}  // namespace

void AssembleVisual(DraggableVisual& visual, float pictureScale) {
  Object& root = visual.Owner();
  visual.sortingGroup = root.Add<SortingGroup>();
  visual.shakeParent = root.AddChild("ShakeParent");

  // The shadow hangs beside tiltParent and not below it, so it shakes with the picture but does
  // not tilt with it.
  visual.visualShadow = visual.shakeParent->AddChild("Shadow", kShadowDistance);
  visual.visualShadow->SetLocalScale(pictureScale);
  visual.visualShadow->Add<SpriteRenderer>().Material = &ShadowMaterial();

  visual.tiltParent = visual.shakeParent->AddChild("TiltParent");
  Object& picture = visual.tiltParent->AddChild("Sprite");
  picture.SetLocalScale(pictureScale);
  picture.Add<SpriteRenderer>().Order = 1;
}

DraggableVisual& BuildTileVisual(Object& object) {
  object.Name = "TileVisual";
  auto& visual = object.Add<TileVisual>();
  AssembleVisual(visual);
  // The shadow and the picture both take the plain face here. The loop has to come before the
  // Disabled sprite is added, or it would replace that sprite's art too.
  for (SpriteRenderer* sprite : object.GetAllBelow<SpriteRenderer>()) sprite->Sprite = Art(kPlainFace);
  AddPrint(*visual.tiltParent, kLetter, Units(1)).Order = 3;
  AddPrint(*visual.tiltParent, kPoints, Units(1)).Order = 3;
  // Order 2 puts it over the face at 1 and under the letter and the points at 3.
  AddSprite(*visual.tiltParent, "Disabled", "Tiles/Debuff", {}, "", 2).SetActive(false);
  return visual;
}

Tile& BuildTile(Object& object) {
  object.Name = "Tile";
  object.Tag = Tile::kTag;
  AddCollider(object, kTileSize / kCanvasUnits);
  object.Add<TouchHandler>();
  auto& tile = object.Add<Tile>();
  tile.AudioSource = AddEffectsSource(object);
  tile.SelectTileSound = Resources::Clip("Sounds/TileSelect");
  tile.HoverClip = Resources::Clip("Sounds/TileHover");
  return tile;
}

Object& BuildSlot(Object& object) {
  object.Name = "TileSlot";
  object.Tag = Draggable::kSlotTag;
  return object;
}

// The hollow is on the slot's own object, because a slot's only child is what it holds.
Object& BuildSunkenSlot(Object& object) {
  auto& hollow = object.Add<SpriteRenderer>();
  hollow.Sprite = Art("UI/Panel");
  hollow.Border = 32;
  // A tile of 146 by 156 gets a hollow of 150 by 160, which leaves a rim of 2 on each side.
  hollow.Size = (kTileSize + Vec2(4, 4)) / kCanvasUnits;
  hollow.Tint = Palettes::kWell.WithAlpha(0.3f);
  hollow.Layer = Layers::kProps;
  return BuildSlot(object);
}

TileUI& BuildTileUI(Object& object) {
  object.Name = "TileUI";
  object.Size = kTileSize;
  auto& picture = object.Add<TileUI>();
  picture.image = AddImage(object, "Face", kPlainFace);
  picture.letterText = AddPrint(object, kListedLetter, 1);
  picture.pointsText = AddPrint(object, kListedPoints, 1);
  return picture;
}

}  // namespace odds
