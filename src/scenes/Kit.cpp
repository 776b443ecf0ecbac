/*
 * Supplies the small builders that the scene files assemble their objects from. Most add a child
 * to a parent, attach a component, set it up and return a reference for further changes. Pictures
 * pass through Dress, which finds the sprite and its unstretched border by name, and larger pieces
 * such as wells, shadows and buttons are put together from AddImage, AddPanel and AddLabel. The
 * helpers for a button's content and caption rely on the child names that AddButton gives.
 */
#include "scenes/Kit.h"

#include <map>

#include "engine/draw/OutlinedLabel.h"
#include "engine/platform/Resources.h"
#include "presentation/ButtonLook.h"
#include "presentation/ButtonSoundPlayer.h"

namespace odds {
namespace {

// The drawings that stretch, and how much of their edges does not.
const std::map<std::string_view, float> kBorders = {
    {"Board/Frame", 56}, {"Shop/Shelf", 64}, {"Table/Letter", 48}, {"UI/Button", 36},     {"UI/DropTarget", 64},
    {"UI/Page", 64},     {"UI/Panel", 32},   {"UI/Pill", 31},      {"UI/SmallPanel", 16}, {"UI/SoftShadow", 64},
};

// An empty name leaves the renderer without a new sprite, and a name missing from kBorders keeps
// the renderer's own border. A new drawing that stretches therefore needs an entry there.
void Dress(SpriteRenderer& renderer, std::string_view sprite) {
  if (!sprite.empty()) renderer.Sprite = Art(sprite);
  if (const auto border = kBorders.find(sprite); border != kBorders.end()) renderer.Border = border->second;
}

// Returned as a plain Label so that AddLabel can style both kinds with the same code.
Label& AddOutlinedLabel(Object& object) {
  auto& label = object.Add<OutlinedLabel>();
  label.RimTint = Palettes::kInk;
  return label;
}

}  // namespace

SpriteRef Art(std::string_view name) { return Resources::Sprite("Sprites/" + std::string(name)); }

// A sprite that is not there counts as having no size.
Vec2 SizeOf(SpriteRef sprite) { return sprite ? sprite->Size : Vec2(); }

// Keeps the shape of the drawing but turns it black at 0.4 of its alpha, so a half-transparent
// pixel casts 0.2.
const Material& ShadowMaterial() {
  static const Material shadow{.Shade = [](Color pixel, Vec2) { return kBlack.WithAlpha(pixel.A * 0.4f); },
                               .Blur = 5};
  return shadow;
}

SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view sprite, Vec2 at, const char* layer,
                          int order) {
  auto& renderer = parent.AddChild(std::move(name), at).Add<SpriteRenderer>();
  Dress(renderer, sprite);
  renderer.Layer = layer;
  renderer.Order = order;
  return renderer;
}

void AddFelt(Object& root) {
  Object& table = root.AddChild("Table");
  AddSprite(table, "Felt", "Table/Felt", {}, Layers::kTable).FillsView = true;
  // Order 1 on the same layer puts the weave over the felt.
  SpriteRenderer& weave = AddSprite(table, "Weave", "Table/FeltWeave", {}, Layers::kTable, 1);
  weave.FillsView = true;
  weave.Tiled = true;
}

BoxCollider& AddCollider(Object& object, Vec2 size) {
  auto& collider = object.Add<BoxCollider>();
  collider.Size = size;
  return collider;
}

AudioSource& AddEffectsSource(Object& object) {
  auto& source = object.Add<AudioSource>();
  source.MixerGroup = kEffectsVolume;
  return source;
}

Object& AddCanvas(Object& parent, std::string name, const char* layer, int order, Vec2 at) {
  // The size is multiplied by kCanvasUnits and the scale divides by it again. The canvas thus
  // covers the game's size in the world while its children are laid out in canvas units. The
  // position is outside that scale and stays in the parent's units.
  Object& object = AddBox(parent, std::move(name), at, Camera::kGameSize * kCanvasUnits);
  object.SetLocalScale(1 / kCanvasUnits);
  auto& canvas = object.Add<Canvas>();
  canvas.Layer = layer;
  canvas.Order = order;
  object.Add<CanvasGroup>();
  return object;
}

Object& AddBox(Object& parent, std::string name, Vec2 at, Vec2 size) {
  Object& box = parent.AddChild(std::move(name), at);
  box.Size = size;
  return box;
}

Image& AddImage(Object& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size, Color tint) {
  auto& image = AddBox(parent, std::move(name), at, size).Add<Image>();
  Dress(image, sprite);
  image.Tint = tint;
  // A size of zero both ways means the drawing's natural size. If one side is given, the size
  // stays as passed, and without a sprite it stays zero.
  if (size == Vec2{} && image.Sprite) image.Owner().Size = image.Sprite->Size;
  return image;
}

Image& AddPanel(Object& parent, std::string name, Vec2 at, Vec2 size, Color tint) {
  return AddImage(parent, std::move(name), "UI/Panel", at, size, tint);
}

Object& AddHudCanvas(Object& parent, std::string name, Vec2 at) {
  constexpr int kOverTheStages = 20;
  return AddCanvas(parent, std::move(name), Layers::kControls, kOverTheStages, at);
}

Image& AddHudWell(Object& parent, Vec2 at, Vec2 size) {
  // Same size as the well but 3 lower, and added before it, so only a thin rim shows along the
  // bottom.
  AddPanel(parent, "Lip", at - Vec2(0, 3), size, Palettes::kFelt);
  return AddPanel(parent, "Well", at, size, Color::Hex(0x103C38));
}

Image& AddShadow(Object& parent, Vec2 at, Vec2 size) {
  constexpr float kSoftEdge = 24;
  // Grows by the soft edge on all sides, so that the fading part falls outside the panel: 184 by
  // 92 becomes 232 by 140.
  return AddImage(parent, "Shadow", "UI/SoftShadow", at - Vec2(0, 8), size + 2 * kSoftEdge,
                  kWhite.WithAlpha(0.35f));
}

Object& AddTouchArea(Object& parent, std::string name, Vec2 at, Vec2 size) {
  // Invisible through its alpha of 0, yet it still blocks the pointer, so it can take touches
  // beyond what is drawn.
  Image& area = AddImage(parent, std::move(name), "UI/Square", at, size, kWhite.WithAlpha(0));
  area.BlocksPointer = true;
  return area.Owner();
}

Label& AddLabel(Object& parent, std::string name, std::string text, Vec2 at, Vec2 box, const TextStyle& style) {
  Object& object = AddBox(parent, std::move(name), at, box);
  Label& label = style.Outlined ? AddOutlinedLabel(object) : object.Add<Label>();
  label.Text = std::move(text);
  label.FontSize = style.Size;
  label.Tint = style.Tint;
  label.Horizontal = style.Horizontal;
  label.Vertical = style.Vertical;
  label.Bold = style.Bold;
  label.Wraps = style.Wraps;
  label.Family = style.Family;
  return label;
}

// Adds the click and its sounds but no look, so any drawn object can be made a button.
Button& MakeClickable(Object& object) {
  auto& button = object.Add<Button>();
  object.Add<ButtonSoundPlayer>().ButtonSounds = Resources::Clips("Sounds/Button");
  return button;
}

Button& AddButton(Object& parent, std::string name, std::string caption, Vec2 at, Vec2 size,
                  const ButtonStyle& style) {
  constexpr float kLip = 10;
  Image& face = AddImage(parent, std::move(name), "UI/Button", at, size, style.Face);
  face.BlocksPointer = true;
  Object& object = face.Owner();
  Button& button = MakeClickable(object);

  // Raised by half the lip, which centres the content on the face above the lip. The same amount
  // comes off its height.
  Object& content = AddBox(object, "Content", {0, kLip / 2}, size - Vec2(28, kLip));
  AddLabel(content, "Caption", std::move(caption), {}, content.Size,
           {.Size = style.TextSize, .Tint = style.Ink});

  auto& look = object.Add<ButtonLook>();
  look.Source = button;
  look.Face = face;
  // One group over the whole content, so that labels added later through ContentOf fade along with
  // the caption when the button is disabled.
  look.Content = content.Add<CanvasGroup>();
  // Read from the face after AddImage has dressed it, so the resting sprite is the one already
  // shown.
  look.RaisedSprite = face.Sprite;
  look.PressedSprite = Art("UI/ButtonPressed");
  look.RestingColor = style.Face;
  // Hover and disabled colours derive from the face, so a style has to choose only one: 45% of the
  // way to white, and 82% of the way to a dull green.
  look.HoverColor = Lerp(style.Face, kWhite, 0.45f);
  look.DisabledColor = Lerp(style.Face, Color::Hex(0x6E8C86), 0.82f);
  // Must equal the height given to the content above, or the caption would jump when the look
  // first places it.
  look.RestingHeight = kLip / 2;
  look.PressDepth = 6;
  look.DisabledContentAlpha = 0.7f;
  return button;
}

// The child is dereferenced unchecked, so this is for buttons from AddButton. One that only went
// through MakeClickable gets no "Content" child.
Object& ContentOf(Button& button) { return *button.Owner().Find("Content"); }

// Also needs the "Caption" child to be in place. A button with an empty caption still has one.
Label& CaptionOf(Button& button) { return *ContentOf(button).Find("Caption")->Get<Label>(); }

}  // namespace odds
