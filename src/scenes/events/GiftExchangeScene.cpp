/*
 * Builds the gift exchange: a box in two parts, the poses it moves between, and a skip and a swap
 * button. The box hangs under one object, so base, lid, item holder and poses travel together when
 * it moves. The swap button has no caption here, and the event gets hold of its label to write
 * one.
 */
#include "engine/draw/SpriteRenderer.h"
#include "run/events/GiftExchange.h"
#include "run/events/GiftExchangeEvent.h"
#include "scenes/events/EventKit.h"

namespace odds {

void BuildGiftExchange(RandomEventDB& events) {
  auto& event = AddEvent<GiftExchangeEvent>(events, {"GiftExchange", "GiftExchange", "Gift Exchange",
                                                     "Swap your first Knick Knack for a rarer one."});
  Object& stage = event.Owner();
  AddPostscript(event, "The one furthest left on your shelf goes in the box, for good.");
  event.BoxStartPosition = stage.AddChild("Shown", InWorld(1320, 680));
  // Two lower than the other props hide, and the box below starts from this marker.
  event.BoxEndPosition = stage.AddChild("Hidden", kPropHidingPlace - Vec2(0, 2));
  event.SkipButton = AddSkip(event);
  event.SwapButton = AddChoice(event, "SwapButton", "", ButtonPlace::Right);
  event.ButtonText = CaptionOf(*event.SwapButton);

  Object& box = stage.AddChild("GiftBox", event.BoxEndPosition->LocalPosition());
  auto& gift = box.Add<GiftExchange>();
  gift.BoxBase = AddProp(box, "GiftBase", {}, Layers::kDefault, kOverPieces).Owner();
  gift.BoxLid = box.AddChild("Lid");
  // The lid is drawn one step above the base. Its drawing sits 190 up from the lid object, so
  // turning that object swings the drawing around a point below it.
  gift.LidRenderer = AddProp(*gift.BoxLid, "GiftLid", Units(0, 190), Layers::kDefault, kOverPieces + 1);
  gift.ItemHolder = box.AddChild("ItemHolder");
  gift.BoxBasePosition = box.AddChild("BasePose");
  gift.BoxLidPosition = box.AddChild("LidPose", Units(190, 110));
  gift.BoxLidPosition->SetLocalRotation(-32);
  gift.RevealPosition = box.AddChild("Reveal", Units(-40, 250));
  event.GiftExchangeObject = gift;
}

}  // namespace odds
