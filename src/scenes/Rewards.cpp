// What the packs open: three boxes of offers and the sticker sheet. Also the panel that shows an upgrade.
#include <fmt/format.h>

#include "engine/platform/Resources.h"
#include "items/PoolBallUpgradeModal.h"
#include "run/shop/RewardManager.h"
#include "run/shop/StickerSheetRewardManager.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/NotecardKit.h"
#include "scenes/StickerKit.h"
#include "scenes/TileTemplate.h"

namespace odds {
namespace {

using Reward = RewardSlot::SlotType;

// Cells is also the number of columns. OffersY is in the drawing's own units, before kPropScale
// enlarges it.
struct BoxLook {
  const char* Name;
  Reward Type;
  int Cells;
  const char* Sprite;
  float OffersY;  // down from the top of the drawing
  const char* Title;
  const char* Noun;
};
constexpr BoxLook kKnickKnackBox{"KnickKnackRewardManager",
                                 Reward::Persistent,
                                 3,
                                 "Rewards/KnickKnackBox",
                                 274,
                                 "Choose a knick-knack",
                                 "one"};
constexpr BoxLook kLetterBox{"TileRewardManager",          Reward::Letter, 4, "Rewards/LetterBox", 286,
                             "Choose a tile for your bag", "one"};
constexpr BoxLook kPoolBox{"PoolballRewardManager",           Reward::PoolBall, 3, "Rewards/PoolBox", 236,
                           "Choose a word length to upgrade", "a ball"};

// In world units. The boxes and the sheet start here, and the pack starts this far below its
// place; captions are children of what is parked and move along with it.
constexpr Vec2 kParked{0, -28};
constexpr float kPropY = 605;
constexpr float kPropScale = 1.1f;
constexpr float kOfferScale = 1.35f;

// The title over a choice, and under it how to choose and how not to.
Button& AddCaptions(Object& screen, const char* title, const char* noun, const std::string& skip, bool phone) {
  Object& canvas = AddCanvas(screen, "Captions", Layers::kControls);
  AddLabel(canvas, "Title", title, OnCanvas(960, 280), {1200, 80}, {.Size = 60});
  const std::string hint =
      phone ? fmt::format("Tap {} to read about it. Drag it up to your shelves to take it.", noun)
            : fmt::format("Point at {} to read about it. Click it to take it.", noun);
  AddLabel(canvas, "Hint", hint, OnCanvas(960, 908), {1200, 50}, {.Size = 34, .Bold = false});
  return AddButton(canvas, "SkipButton", skip, OnCanvas(960, 1002), {340, 96}, {.TextSize = 42});
}

// Takes two places in the layer, `order` for the shadow and the next for the drawing. Only those
// two are enlarged, not the prop, so whatever is hung on it keeps its own size and must multiply
// its offsets by kPropScale to stay in place on the drawing.
Object& AddProp(Object& parent, std::string name, const char* sprite, Vec2 at, int order) {
  Object& prop = parent.AddChild(std::move(name), at);
  SpriteRenderer& shadow = AddSprite(prop, "Shadow", sprite, Units(4, -12), Layers::kProps, order);
  shadow.Material = &ShadowMaterial();
  shadow.Owner().SetLocalScale(kPropScale);
  AddSprite(prop, "Sprite", sprite, {}, Layers::kProps, order + 1).Owner().SetLocalScale(kPropScale);
  return prop;
}

// Handed over as SlotPrefab: it turns a bare object into a slot, and the offer hangs on that same
// object.
RewardSlot& BuildRewardSlot(Object& object) {
  object.Name = "RewardSlot";
  auto& slot = object.Add<RewardSlot>();
  slot.ItemParent = object;
  slot.OfferScale = kOfferScale;
  return slot;
}

Object& AddRewardBox(GameScene& scene, const BoxLook& look) {
  constexpr float kRowWidth = 1000;
  Object& screen = scene.Root.AddChild(look.Name, kParked);
  Object& box = AddProp(screen, screen.Name + " Box", look.Sprite, InWorld(960, kPropY), 0);

  auto& rewards = screen.Add<RewardManager>();
  rewards.RewardType = look.Type;
  rewards.Columns = look.Cells;
  // The row keeps its 1000 units whatever the count: three cells get 333 each, four get 250.
  rewards.CellWidth = Units(kRowWidth / static_cast<float>(look.Cells));
  // Turns a distance from the top of the drawing into one from its centre, where up is positive.
  // In a drawing 500 high, 274 down gives (250 - 274) * 1.1 = -26.4.
  rewards.Container =
      box.AddChild("Cells", Units(0, (SizeOf(Art(look.Sprite)).y / 2 - look.OffersY) * kPropScale));
  rewards.SlotPrefab = BuildRewardSlot;
  rewards.ShowSounds = Resources::Clips("Sounds/RewardShow");
  // The amount is read here, so a change to SkipRewardAmount has to come before this line to show
  // in this text.
  rewards.SkipButton = AddCaptions(screen, look.Title, look.Noun,
                                   fmt::format("Skip for +${}", rewards.SkipRewardAmount), scene.Phone);
  return screen;
}

// The root is not parked, unlike a box's: pack and sheet each have a start and an end marker of
// their own. The pack's place is at 450 and the paper's at 1150, side by side.
void AddStickerSheet(GameScene& scene) {
  constexpr Vec2 kPackPlace = InWorld(450, kPropY);
  constexpr float kSheetOffset = 190;
  Object& screen = scene.Root.AddChild("StickerSheetRewardManager");
  auto& rewards = screen.Add<StickerSheetRewardManager>();
  rewards.ShowSounds = Resources::Clips("Sounds/StickerShow");
  rewards.PackStartPos = screen.AddChild("PackStartPos", kPackPlace + kParked);
  rewards.PackEndPos = screen.AddChild("PackEndPos", kPackPlace);
  rewards.SheetStartPos = screen.AddChild("SheetStartPos", kParked);
  rewards.SheetEndPos = screen.AddChild("SheetEndPos");

  // Starts exactly on PackStartPos, as the sheet does on SheetStartPos.
  rewards.Pack = AddProp(screen, "Pack", "Rewards/StickerPack", kPackPlace + kParked, 0);
  rewards.Pack->SetLocalRotation(7);
  rewards.Pack->SetLocalScale(0.85f);

  rewards.Sheet = screen.AddChild("Sheet", kParked);
  Object& paper =
      AddProp(*rewards.Sheet, "StickerSheet", "Rewards/StickerSheet", InWorld(960 + kSheetOffset, kPropY), 2);
  // On the enlarged paper the cells stand 286 apart. The three lists grow together, so one index
  // means the same sticker in all of them. Orders 4 and 5 lie above the paper's 2 and 3.
  for (const float x : {-260, 0, 260}) {
    const StickerCell cell = AddStickerCell(paper, Units(x, -20) * kPropScale, 4, kOfferScale);
    rewards.Slots.push_back(cell.Slot);
    rewards.StickerSprites.push_back(cell.Picture);
    rewards.StickerWhiteSprites.push_back(cell.Backing);
  }
  // Hung on the sheet, so the captions and the button come and go with it.
  rewards.SkipButton = AddCaptions(*rewards.Sheet, "Choose a sticker", "one", "Skip", scene.Phone);
}

FancyText& AddFigure(Object& card, const char* name, const char* caption, float x, Color face) {
  Object& plate = AddImage(card, name, "UI/Button", {x, -50}, {240, 124}, face).Owner();
  AddLabel(plate, "Caption", caption, {0, -94}, {240, 40}, {.Size = 32, .Tint = Palettes::kFadedInk});
  return AddFancyText(AddLabel(plate, "Figure", "0", {0, 5}, {210, 100}, {.Size = 72, .Tint = kWhite}));
}

void AddUpgradeModal(GameScene& scene) {
  constexpr Vec2 kSize{720, 420};
  auto& modal = scene.Root.AddChild("PoolBallUpgradeModal").Add<PoolBallUpgradeModal>();
  modal.ShowPosition = InWorld(960, 590);
  modal.HidePosition = {0, -22};
  modal.MoveDuration = 0.5f;
  // Has to match HidePosition, or the card would lie in view before it is first shown.
  modal.SetLocalPosition(modal.HidePosition);

  Object& card = AddCanvas(modal.Owner(), "Card", Layers::kFront, 20);
  AddShadow(card, {}, kSize);
  AddImage(card, "Page", "UI/Page", {}, kSize).BlocksPointer = true;
  modal.Title = AddLabel(card, "Title", "", {0, 138}, {620, 70}, {.Size = 60, .Tint = Palettes::kInk});
  AddLabel(card, "LevelCaption", "Level", {-66, 66}, {200, 56},
           {.Size = 46, .Tint = Palettes::kFadedInk, .Horizontal = Align::End});
  // Holds the level, though the field is called Description. The word before it ends at -66 + 100
  // = 34, and this box begins at 76 - 32 = 44.
  modal.Description = AddLabel(card, "Level", "", {76, 66}, {64, 60}, {.Size = 58, .Tint = Palettes::kInk});
  modal.Base = AddFigure(card, "Base", "points", -170, Palettes::kPoints);
  AddLabel(card, "Times", "×", {0, -46}, {80, 80}, {.Size = 72, .Tint = Palettes::kInk});
  modal.Mult = AddFigure(card, "Mult", "mult", 170, Palettes::kMult);
  modal.Base->countUpDuration = modal.Mult->countUpDuration = 0.35f;
}

}  // namespace

void BuildRewards(GameScene& scene) {
  scene.KnickKnackPack = &AddRewardBox(scene, kKnickKnackBox);
  scene.LetterPack = &AddRewardBox(scene, kLetterBox);
  scene.PoolBallPack = &AddRewardBox(scene, kPoolBox);
  // An alias, not a fourth box, so it must follow the assignment it copies.
  scene.ItemPack = scene.KnickKnackPack;
  AddStickerSheet(scene);
  AddUpgradeModal(scene);
}

}  // namespace odds
