// Offers are dragged up to the player's shelves, and the player's own things down from them, so no target lies
// where a drag starts or where a shelf is reordered.
#include "match/ActionZoneManager.h"
#include "match/MobileActionZone.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"

namespace odds {
namespace {

using ActionType = MobileActionZone::ActionType;

struct TargetLook {
  const char* Name;
  ActionType Action;
  const char* Caption;
  const char* CostSign;
  Vec2 Centre;
  Vec2 Size;
  Color Tint;
};

// The two below are further apart than an item is wide, so that it is never over both.
constexpr TargetLook kBuy{"BuyZone",   ActionType::Buy,     "Buy", "$", {940, 128},
                          {1410, 226}, Color::Hex(0x14C45C)};
constexpr TargetLook kSell{"SellZone", ActionType::Sell,    "Sell", "+$", {530, 890},
                           {620, 330}, Color::Hex(0xF43F70)};
constexpr TargetLook kUse{"UseZone",  ActionType::Use,     "Use", "$", {1390, 890},
                          {620, 330}, Color::Hex(0x14C45C)};

// Half the target, for the other half is under the finger.
float LabelsWidth(const TargetLook& look) { return look.Size.x / 2 - 60; }

// Over the pieces at rest, and under the one in the hand.
constexpr int kOrder = 10;

void AddTexts(MobileActionZone& zone, const TargetLook& look) {
  Object& canvas = AddCanvas(zone.Owner(), "Labels", Layers::kDefault, kOrder + 1);
  zone.canvas = canvas.Get<Canvas>();
  canvas.Add<LayoutGroup>();
  const float width = LabelsWidth(look);
  zone.ActionText = AddLabel(canvas, "ActionText", look.Caption, {}, {width, 88},
                             {.Size = 76, .Tint = kWhite, .Outlined = true});

  zone.CostObject = AddBox(canvas, "Cost", {}, {width, 70});
  zone.CostObject->Add<LayoutGroup>().Direction = LayoutGroup::Flow::Row;
  const auto addFigure = [&](const char* name, const char* text) -> Label& {
    Label& label = AddLabel(*zone.CostObject, name, text, {}, {},
                            {.Size = 62, .Tint = Palettes::kMoney, .Outlined = true});
    label.Owner().Add<FitToText>().FitsWidth = true;
    return label;
  };
  addFigure("Sign", look.CostSign);
  zone.CostText = addFigure("CostText", "0");

  zone.ReasonText = AddLabel(canvas, "ReasonText", "", {}, {width, 0}, {.Size = 48, .Wraps = true});
  zone.ReasonText->Owner().Add<FitToText>();
  zone.ReasonText->SetActive(false);
}

MobileActionZone& AddTarget(Object& parent, const TargetLook& look) {
  SpriteRenderer& patch = AddSprite(parent, look.Name, "UI/DropTarget", InWorld(look.Centre.x, look.Centre.y),
                                    Layers::kDefault, kOrder);
  patch.Size = look.Size / kCanvasUnits;
  patch.Tint = look.Tint.WithAlpha(0.7f);
  AddCollider(patch.Owner(), *patch.Size).IsTrigger = true;

  auto& zone = patch.Owner().Add<MobileActionZone>();
  zone.Action = look.Action;
  zone.Duration = 0.25f;
  zone.MinAlpha = 0.62f;
  zone.MaxAlpha = 0.78f;
  zone.ActiveAlpha = 1;
  zone.LabelsWidth = LabelsWidth(look) / kCanvasUnits;
  SpriteRenderer& backing =
      AddSprite(patch.Owner(), "Backing", "UI/DropTarget", {}, Layers::kDefault, kOrder - 1);
  backing.Size = *patch.Size + Units(10);
  backing.Tint = Palettes::kWell.WithAlpha(1);
  zone.Backing = backing.Owner();
  AddTexts(zone, look);
  return zone;
}

}  // namespace

void BuildDropTargets(GameScene& scene) {
  Object& targets = scene.Root.AddChild("ActionZones");
  auto& manager = targets.Add<ActionZoneManager>();
  manager.BuyZone = AddTarget(targets, kBuy);
  manager.SellZone = AddTarget(targets, kSell);
  manager.UseZone = AddTarget(targets, kUse);
}

}  // namespace odds
