// The vocabulary of the scene builders. Sprites are named from inside Sprites/ ("UI/Panel"), and those made
// to stretch get their borders here.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Label.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/Theme.h"

namespace odds {

// A point of the 1920 x 1080 screen, counted from its top left as in a drawing: on a canvas at the origin...
constexpr Vec2 OnCanvas(float x, float y) { return {x - 960, 540 - y}; }
// ...and in the world.
constexpr Vec2 InWorld(float x, float y) { return {(x - 960) / kCanvasUnits, (540 - y) / kCanvasUnits}; }
// Canvas units as world units.
constexpr float Units(float length) { return length / kCanvasUnits; }
constexpr Vec2 Units(float x, float y) { return {Units(x), Units(y)}; }

SpriteRef Art(std::string_view name);
// Its size in canvas units. A missing drawing, which draws nothing, has none.
Vec2 SizeOf(SpriteRef sprite);
// Draws any sprite as its own soft, dark shape.
const Material& ShadowMaterial();

// In the world.
SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view sprite, Vec2 at = {},
                          const char* layer = "", int order = 0);
void AddFelt(Object& root);
BoxCollider& AddCollider(Object& object, Vec2 size);
AudioSource& AddEffectsSource(Object& object);

// An object measured in canvas units, under a world object. It has a canvas group too.
Object& AddCanvas(Object& parent, std::string name, const char* layer, int order = 0, Vec2 at = {});

// On a canvas.
Object& AddBox(Object& parent, std::string name, Vec2 at, Vec2 size);
// A size of zero is the sprite's own.
Image& AddImage(Object& parent, std::string name, std::string_view sprite, Vec2 at = {}, Vec2 size = {},
                Color tint = kWhite);
Image& AddPanel(Object& parent, std::string name, Vec2 at, Vec2 size, Color tint = Palettes::kWell);
// A canvas for what stays along the top of the screen. The stages slide away beneath it and its solid wells.
Object& AddHudCanvas(Object& parent, std::string name, Vec2 at = {});
Image& AddHudWell(Object& parent, Vec2 at, Vec2 size);
// The soft shadow of a rectangle: add it just before the thing that casts it.
Image& AddShadow(Object& parent, Vec2 at, Vec2 size);
// A rectangle that takes the pointer and shows nothing.
Object& AddTouchArea(Object& parent, std::string name, Vec2 at, Vec2 size);

struct TextStyle {
  float Size = 32;
  Color Tint = Palettes::kCream;
  Align Horizontal = Align::Centre;
  Align Vertical = Align::Centre;
  bool Bold = true;
  bool Wraps = false;
  Typeface Family = Typeface::Print;
  bool Outlined = false;  // in ink
};
// The text shrinks to fit the box. It also serves in the world, with every measure in world units.
Label& AddLabel(Object& parent, std::string name, std::string text, Vec2 at, Vec2 box,
                const TextStyle& style = {});

// Nothing to touch on a phone is smaller than this.
inline constexpr float kTouchSize = 88;

struct ButtonStyle {
  Color Face = Palettes::kCream;
  Color Ink = Palettes::kInk;
  float TextSize = 38;
};
inline constexpr ButtonStyle kPlainButton{};
inline constexpr ButtonStyle kGoButton{.Face = Palettes::kGo, .TextSize = 44};
// Makes any object a button that clicks.
Button& MakeClickable(Object& object);
// A chunky button that shows hover, press and disabled, and clicks. Name it after the field that holds it.
Button& AddButton(Object& parent, std::string name, std::string caption, Vec2 at, Vec2 size,
                  const ButtonStyle& style = kPlainButton);
// What rides on the button's face, for an icon or a second label; and the caption that is there already.
Object& ContentOf(Button& button);
Label& CaptionOf(Button& button);

}  // namespace odds
