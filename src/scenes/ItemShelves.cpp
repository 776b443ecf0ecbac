// The two shelves along the top of the screen, and the panel that opens under an item on them.
#include "items/ItemWrapper.h"
#include "match/ConsumableZone.h"
#include "match/PersistentZone.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"
#include "scenes/TileTemplate.h"

namespace odds {
namespace {

// Together with the height this spans 34 to 212, the same band as the money well.
constexpr float kShelfMiddle = 123;
constexpr float kShelfHeight = 178;

struct ShelfLayout {
  const char* ZoneName;
  const char* EmptyText;
  float Left;
  float Right;
  int Slots;
  float Step;  // from one item to the next
  bool CanPlay;
};
// Slots start 12 from the left. Five steps of 155 in a width of 850 leave 63 at the right, and
// three of 142 in 500 leave 62, which is where the count stands.
constexpr ShelfLayout kKnickKnacks{"PersistentZone", "knick-knacks", 250, 1100, 5, 155, false};
constexpr ShelfLayout kConsumables{"ConsumableZone", "stickers & pool balls", 1130, 1630, 3, 142, true};

constexpr Vec2 kPanelButton{160, 68};
constexpr float kPanelMargin = 12;
constexpr float kPanelDrop = 134;  // from the item's centre to the panel's
constexpr Color kPanelColor = Palettes::kIvory;

void AddSellButton(ItemWrapper& wrapper, Vec2 at) {
  constexpr float kTextSize = 34;
  Button& button = AddButton(*wrapper.Canvas, "SellButton", "", at, kPanelButton, {.Face = Palettes::kMoney});
  // Ends at 29, and the cost starts at 30. With the two aligned towards each other, they read as
  // one caption whatever the cost is.
  AddLabel(ContentOf(button), "Action", "Sell $", {-21, 0}, {100, 44},
           {.Size = kTextSize, .Tint = Palettes::kInk, .Horizontal = Align::End});
  wrapper.CostLabel = AddLabel(ContentOf(button), "CostLabel", "0", {51, 0}, {42, 44},
                               {.Size = kTextSize, .Tint = Palettes::kInk, .Horizontal = Align::Start});
  wrapper.SellButton = button;
}

ItemWrapper& BuildPanel(Object& object, bool canPlay) {
  object.Name = "Panel";
  auto& wrapper = object.Add<ItemWrapper>();
  Object& canvas = AddCanvas(object, "Canvas", Layers::kFront, 10, Units(0, -kPanelDrop));
  wrapper.Canvas = canvas;

  // Half the distance between two buttons, 86, or 0 for a lone one in the middle. The panel is
  // then 356 or 184 wide, and 92 high either way.
  const float aside = canPlay ? (kPanelButton.x + kPanelMargin) / 2 : 0;
  const Vec2 size = kPanelButton + Vec2(2 * aside, 0) + 2 * kPanelMargin;
  AddShadow(canvas, {}, size);
  // A square turned on its corner at the panel's top edge. Its upper half sticks out as an arrow
  // towards the item.
  AddImage(canvas, "Pointer", "UI/Square", {0, size.y / 2}, {22, 22}, kPanelColor).Owner().SetLocalRotation(45);
  AddPanel(canvas, "Backing", {}, size, kPanelColor).BlocksPointer = true;
  AddSellButton(wrapper, {-aside, 0});
  if (canPlay) {
    wrapper.PlayButton = AddButton(canvas, "PlayButton", "Play", {aside, 0}, kPanelButton,
                                   {.Face = Palettes::kGo, .TextSize = 34});
  }

  // Centred on the item, so it must reach as far up as down. Its height is 2 * (134 + 6) + 92 =
  // 372, which covers the item, the gap and the panel with 6 to spare below. It starts disabled.
  wrapper.Outline = AddCollider(object, Units(size.x, 2 * (kPanelDrop + kPanelMargin / 2) + size.y));
  wrapper.Outline->SetEnabled(false);
  return wrapper;
}

template <class Zone>
Zone& AddShelf(Object& group, const ShelfLayout& layout) {
  const Vec2 size{layout.Right - layout.Left, kShelfHeight};
  Object& canvas = AddHudCanvas(group, "Shelf", InWorld((layout.Left + layout.Right) / 2, kShelfMiddle));
  AddHudWell(canvas, {}, size);

  // The zone stands at the centre of its first slot, not of the shelf: 250 + 12 + 77.5 = 339.5 for
  // the knick-knacks.
  Zone& zone =
      group.AddChild(layout.ZoneName, InWorld(layout.Left + 12 + layout.Step / 2, kShelfMiddle)).Add<Zone>();
  zone.slotPrefab = BuildSlot;
  zone.slotsToSpawn = layout.Slots;
  // The step already includes the space between items, so the gap is 0. Adding one would push the
  // last slot under the count.
  zone.slotSize = Units(layout.Step);
  zone.slotGap = 0;
  // Captures the flag by value, so the stored function does not depend on the layout reference
  // after this call.
  zone.WrapperPrefab = [canPlay = layout.CanPlay](Object& object) -> ItemWrapper& {
    return BuildPanel(object, canPlay);
  };
  zone.CountText = AddLabel(canvas, "CountText", "", {size.x / 2 - 36, 24 - size.y / 2}, {56, 32},
                            {.Size = 26, .Tint = Palettes::kCream.WithAlpha(0.85f)});
  zone.emptyState = AddLabel(canvas, "Empty", layout.EmptyText, {}, {size.x - 40, 48},
                             {.Size = 32, .Tint = Palettes::kCream.WithAlpha(0.6f)})
                        .Owner();
  return zone;
}

}  // namespace

// Fills the scene's group and zone pointers, which BuildItemDatabase and the Transitioner's setup
// read later.
void BuildItemShelves(GameScene& scene) {
  scene.Persistents = &scene.Root.AddChild("Persistents");
  scene.KnickKnackShelf = &AddShelf<PersistentZone>(*scene.Persistents, kKnickKnacks);
  scene.Consumables = &scene.Root.AddChild("Consumables");
  scene.ConsumableShelf = &AddShelf<ConsumableZone>(*scene.Consumables, kConsumables);
}

}  // namespace odds
