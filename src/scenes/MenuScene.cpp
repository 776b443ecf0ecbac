/*
 * Builds the menu scene as two screens of equal size on one canvas, a title and a run selection,
 * and hands their controls to a MainMenu. The selection screen is built first and returns its
 * controls, the menu object is then created and filled, and the title screen comes last because it
 * stores its buttons in that menu.
 */
#include "scenes/MenuScene.h"

#include "menus/MainMenu.h"
#include "presentation/IdleEffects.h"
#include "presentation/Juice/Bounce.h"
#include "run/SaveManager.h"
#include "scenes/SelectionScreen.h"

namespace odds {
namespace {

// Something that lies about on the table.
struct Trinket {
  const char* Sprite;
  Vec2 At;
  // A multiple of the sprite's own size, so 0.80 draws it at four fifths.
  float Size;
  float Tilt;
  // Null for anything that is not a tile, and then no label is made.
  const char* Letter = nullptr;  // on a tile
  Color Ink = Palettes::kInk;
};

// clang-format off
const Trinket kTrinkets[] = {
    {"Persistents/Umbrella",   OnCanvas( 190, 190), 0.80f,  16},
    {"Tiles/Gold1",            OnCanvas( 150, 500), 0.95f, -12, "Q"},
    {"Persistents/Watermelon", OnCanvas( 250, 830), 0.82f,  -6},
    {"Consumables/8-Ball",     OnCanvas( 520, 930), 0.52f,  14},
    {"Tiles/Plain",            OnCanvas( 480, 730), 0.80f,  14, "A"},
    {"Consumables/Crown",      OnCanvas(1730, 180), 0.76f, -14},
    {"Persistents/Anchor",     OnCanvas(1770, 510), 0.78f,  12},
    {"Tiles/Velvet1",          OnCanvas(1680, 830), 0.95f,  12, "Z", kWhite},
    {"Persistents/Crayon",     OnCanvas(1440, 730), 0.64f,  -8},
    {"Tiles/Wooden1",          OnCanvas(1400, 950), 0.76f, -16, "E"},
};
// clang-format on

void AddTrinket(Object& parent, const Trinket& trinket) {
  // The outer object stays unturned and only its two parts tilt. The shadow's offset therefore
  // points right and down for every trinket, whatever its tilt.
  Object& object = parent.AddChild("Trinket", trinket.At);
  Object& shadow = object.AddChild("Shadow", {8, -16});
  Object& model = object.AddChild("Model");
  for (Object* part : {&shadow, &model}) {
    auto& image = part->Add<Image>();
    image.Sprite = Art(trinket.Sprite);
    if (part == &shadow) image.Material = &ShadowMaterial();
    part->Size = SizeOf(image.Sprite) * trinket.Size;
    part->SetLocalRotation(trinket.Tilt);
  }
  if (trinket.Letter) {
    // The letter is a child of the model, so it tilts along, and its size follows the tile's: 112
    // * 0.95 = 106.4 on the gold one.
    AddLabel(model, "Letter", trinket.Letter, {0, 6}, {}, {.Size = 112 * trinket.Size, .Tint = trinket.Ink});
  }

  auto& hover = object.Add<FloatEffect>();
  hover.Duration = 1.7f;
  hover.Delay = 1.7f;
  hover.Y = 16;
  hover.ShadowScale = 0.92f;
}

void AddLogo(Object& parent) {
  Object& logo = parent.AddChild("Logo", OnCanvas(960, 320));
  AddImage(logo, "Shadow", "Menu/Logo", {6, -16}).Material = &ShadowMaterial();
  auto& bounce = logo.Add<Bounce>();
  // Only the picture is given to the bounce; the shadow is a separate child.
  bounce.rectTransform = AddImage(logo, "Picture", "Menu/Logo").Owner();
  bounce.bounceAmount = {0, 10};
  bounce.bounceTime = 2.2f;
  bounce.bounceEase = Easing::InOutSine;
}

// Centred on the canvas, so that OnCanvas points mean the same inside a screen.
Object& AddScreen(Object& canvas, std::string name) {
  Object& screen = AddBox(canvas, std::move(name), {}, canvas.Size);
  screen.Add<CanvasGroup>();
  return screen;
}

void BuildTitleScreen(Object& screen, MainMenu& menu) {
  // Trinkets go in first, so the logo, tagline and buttons lie over them.
  for (const Trinket& trinket : kTrinkets) AddTrinket(screen, trinket);
  AddLogo(screen);
  AddLabel(screen, "Tagline", "Spell words. Collect oddities. Beat the odds.", OnCanvas(960, 615), {1000, 60},
           {.Size = 42});
  menu.PlayButton = AddButton(screen, "PlayButton", "Play", OnCanvas(960, 790), {480, 150},
                              {.Face = Palettes::kGo, .TextSize = 76});
  menu.CommunityButton =
      AddButton(screen, "CommunityButton", "Community", OnCanvas(960, 950), {320, kTouchSize});
}

}  // namespace

void BuildMenuScene(Object& root, const LaunchOptions& options) {
  AddFelt(root);
  root.AddChild("SaveManager").Add<SaveManager>();
  Object& canvas = AddCanvas(root, "Menu", Layers::kControls);
  Object& title = AddScreen(canvas, "MainScreen");
  Object& selection = AddScreen(canvas, "SelectionScreen");
  const SelectionControls controls = BuildSelectionScreen(selection);

  // The menu sets the controls up, so it starts after them.
  auto& menu = root.AddChild("MainMenu").Add<MainMenu>();
  menu.CommunityUrl = options.CommunityUrl;
  menu.MainScreen = title;
  menu.SelectionScreen = selection;
  menu.SegmentedControl = controls.Switch;
  menu.NewRunTitle = controls.NewRunTitle;
  menu.TraySelector = controls.Trays;
  menu.DifficultyNotecard = controls.Tiers;
  menu.StartButton = controls.Start;
  menu.BackToMainButton = controls.Back;
  BuildTitleScreen(title, menu);
}

}  // namespace odds
