/*
 * Builds the stage for the prize wheel event: the buttons, a pointer and the wheel itself.
 * WheelEvent holds the markers and controls and reaches the wheel through WheelObject, whose own
 * fields take the shade, the item radius and the bankrupt item.
 */
#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "run/events/Wheel.h"
#include "run/events/WheelEvent.h"
#include "scenes/ItemTables.h"
#include "scenes/events/EventKit.h"

namespace odds {

void BuildWheel(RandomEventDB& events) {
  auto& event = AddEvent<WheelEvent>(
      events, {"PrizeWheel", "Wheel", "Prize Wheel", "Spin for an exceptional Knick Knack, or go bankrupt.",
               Terms("the Knick Knack it stops on. You need a free slot to spin.",
                     "stop on black and you go Bankrupt, losing every Knick Knack you have.")});
  Object& stage = event.Owner();
  event.WheelStartPosition = AddShownMarker(stage);
  event.WheelEndPosition = AddHiddenMarker(stage);
  // A child of the stage and not of the wheel, so it stays still when the wheel turns.
  event.Pointer = AddProp(stage, "WheelPointer", kPropPlace - Units(322, 0), Layers::kProps, 3).Owner();
  event.SkipButton = AddSkip(event);
  event.SpinButton = AddChoice(event, "SpinButton", "Spin", ButtonPlace::Right);

  Object& wheel = stage.AddChild("Wheel", kPropHidingPlace);
  // The drawing has a slice at the top; the pointer is at the left.
  AddSprite(wheel, "Face", "Events/Wheel", {}, Layers::kProps, 1).Owner().SetLocalRotation(30);
  event.WheelObject = wheel.Add<Wheel>();
  event.WheelObject->BankruptShade =
      AddSprite(wheel, "BankruptShade", "Events/WheelBankrupt", {}, Layers::kProps, 2).Owner();
  event.WheelObject->ItemRadius = Units(180);
  // The table must hold an entry with exactly this name, because the found position is
  // dereferenced directly.
  event.WheelObject->BankruptItemPrefab =
      &*std::ranges::find(KnickKnackTable(), "Bankrupt", &ItemTemplate::Name);
}

}  // namespace odds
