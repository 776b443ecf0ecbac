// Two market stalls, one of single offers and one of packs, over the buttons that reroll and leave them.
#include "engine/platform/Resources.h"
#include "run/shop/ShopBoard.h"
#include "run/shop/ShopManager.h"
#include "run/shop/ShopSlot.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"

namespace odds {
namespace {

using Offer = ShopManager::SlotType;

// The weights add up to 20: by share, half the offers are Persistent, a fifth each Poolball and
// Sticker, and a tenth Letter.
constexpr ShopManager::WeightedSlot kOfferWeights[] = {
    {Offer::Persistent, 10},
    {Offer::Poolball, 4},
    {Offer::Sticker, 4},
    {Offer::Letter, 2},
};

struct StallLook {
  const char* Name;
  const char* CellName;
  const char* Sign;
  const char* Awning;
  float X;
};
constexpr StallLook kItemStall{"ShopItemsBoard", "Item", "Odds & Ends", "Shop/Awning", 580};
constexpr StallLook kPackStall{"ShopPacksBoard", "Pack", "Packs", "Shop/BlueAwning", 1340};

constexpr Vec2 kCellSize{250, 270};
constexpr float kButtonsY = 1000;
constexpr Vec2 kButtonSize{360, 104};

// Serves as SlotPrefab for both boards. Order 4 puts the background over the shelf at 3 and under
// the awning at 5.
ShopSlot& BuildShopSlot(Object& object) {
  auto& slot = object.Add<ShopSlot>();
  slot.OfferScale = 1.2f;
  slot.BackgroundSprite = AddSprite(object, "Background", "UI/Panel", {}, Layers::kProps, 4);
  slot.BackgroundSprite->Size = kCellSize / kCanvasUnits;
  slot.BackgroundSprite->Tint = Palettes::kFelt;
  // Raised to leave the foot of the cell to the price tag.
  slot.ItemParent = object.AddChild("ItemParent", Units(0, 28));

  Object& canvas = AddCanvas(object, "Labels", Layers::kControls);
  slot.PriceObject = AddImage(canvas, "Price", "UI/PriceTag", {0, -112}).Owner();
  slot.PriceObject->SetLocalRotation(4);
  // The sign is aligned to its right edge, at 12, and the amount to its left one, at 13, so they
  // stay together however many digits there are.
  AddLabel(*slot.PriceObject, "Sign", "$", {-10, 1}, {44, 54},
           {.Size = 48, .Tint = Palettes::kInk, .Horizontal = Align::End});
  slot.AmountText = AddLabel(*slot.PriceObject, "AmountText", "", {39, 1}, {52, 54},
                             {.Size = 48, .Tint = Palettes::kInk, .Horizontal = Align::Start});
  slot.SoldObject = AddImage(canvas, "Sold", "UI/Sold").Owner();
  // Comes last, when the slot has been given all its parts.
  slot.ClearItem();
  return slot;
}

// The board sits on the group, not on the stall, so the board's owner can be switched on and off
// with all that belongs to it. From back to front, order 1 is the frame, 2 the sign and the
// shelf's shadow, 3 the shelf, 4 the cells and 5 the awning.
ShopBoard& AddStall(Object& shop, const StallLook& look) {
  Object& group = shop.AddChild(look.Name);
  Object& stall = group.AddChild("Stall", InWorld(look.X, 650));
  AddSprite(stall, "Shadow", "Shop/Stall", Units(4, -12), Layers::kProps).Material = &ShadowMaterial();
  AddSprite(stall, "Frame", "Shop/Stall", {}, Layers::kProps, 1);
  AddSprite(stall, "Awning", look.Awning, Units(0, 274), Layers::kProps, 5).Owner().SetLocalScale(0.84f);
  // This label hangs on a world object, not on a canvas, so its box and text size are given in
  // world units. Layer and order are set by hand to give it its turn among the sprites.
  Label& sign = AddLabel(stall, "Sign", look.Sign, Units(0, -204), Units(300, 60),
                         {.Size = Units(44), .Tint = Palettes::kInk});
  sign.Layer = Layers::kProps;
  sign.Order = 2;

  auto& board = group.Add<ShopBoard>();
  Object& shelf = stall.AddChild("Shelf", Units(0, 52));
  board.ObjectName = look.CellName;
  board.ShadowSprite = AddSprite(shelf, "Shadow", "UI/Panel", Units(6, -8), Layers::kProps, 2);
  board.ShadowSprite->Tint = Palettes::kInk.WithAlpha(0.25f);
  board.Sprite = AddSprite(shelf, "Sprite", "Shop/Shelf", {}, Layers::kProps, 3);
  board.Container = shelf.AddChild("Cells");
  board.CellWidth = Units(kCellSize.x);
  board.CellHeight = Units(kCellSize.y);
  board.ColumnGap = Units(14);
  board.Padding = Units(30, 34);
  board.Offset = Units(0, 5);
  board.SlotPrefab = BuildShopSlot;
  group.SetActive(false);
  return board;
}

void AddRerollButton(ShopManager& shop, Object& canvas) {
  shop.RerollButton =
      AddButton(canvas, "RerollButton", "Reroll  $", OnCanvas(420, kButtonsY), kButtonSize, {.TextSize = 44});
  Label& caption = CaptionOf(*shop.RerollButton);
  // Makes room for the price: the caption now ends at -40 + 110 = 70 and the price begins at 106 -
  // 35 = 71, so the number follows the "$" of the caption.
  caption.Horizontal = Align::End;
  caption.Owner().Size.x = 220;
  caption.SetLocalPosition({-40, 0});
  shop.RerollPriceText = AddLabel(ContentOf(*shop.RerollButton), "RerollPriceText", "", {106, 0}, {70, 60},
                                  {.Size = 44, .Tint = Palettes::kInk, .Horizontal = Align::Start});
}

Object& AddControls(ShopManager& shop, bool phone) {
  Object& canvas = AddCanvas(shop.Owner(), "ShopCanvas", Layers::kControls);
  AddRerollButton(shop, canvas);
  shop.NextRoundButton =
      AddButton(canvas, "NextRoundButton", "Next round", OnCanvas(1500, kButtonsY), kButtonSize, kGoButton);
  // The buttons leave 720 between them, from 600 to 1320, so a hint 660 wide keeps 30 clear on
  // each side.
  AddLabel(canvas, "Hint",
           phone ? "Tap an offer to read about it.\nDrag it up to your shelves to buy it."
                 : "Point at an offer to read about it.\nClick it to buy it.",
           OnCanvas(960, kButtonsY), {660, 100}, {.Size = 34, .Bold = false});
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

void BuildShop(GameScene& scene) {
  scene.Shop = &scene.Root.AddChild("Shop");
  auto& shop = scene.Shop->Add<ShopManager>();
  shop.IndividualItemWeights.assign(std::begin(kOfferWeights), std::end(kOfferWeights));
  shop.TilePrefab = BuildTile;
  shop.RerollSounds = Resources::Clips("Sounds/Reroll");
  shop.ShopItemBoard = AddStall(*scene.Shop, kItemStall);
  shop.ShopPackBoard = AddStall(*scene.Shop, kPackStall);

  // Shop is the object and Shopkeeper the component on it. Boards and canvas are kept as objects,
  // since they start inactive and each has to be switched on.
  scene.Shopkeeper = &shop;
  scene.ShopItemsBoard = &shop.ShopItemBoard->Owner();
  scene.ShopPacksBoard = &shop.ShopPackBoard->Owner();
  scene.ShopCanvas = &AddControls(shop, scene.Phone);
}

}  // namespace odds
