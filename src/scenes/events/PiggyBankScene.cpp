/*
 * Builds the piggy bank with one button whose caption the event writes itself. The pig's object
 * carries the PiggyBank component, and its drawing is a child, so the body can move without taking
 * the entry and deposit points along.
 */
#include "engine/draw/SpriteRenderer.h"
#include "run/events/PiggyBank.h"
#include "run/events/PiggyBankEvent.h"
#include "scenes/events/EventKit.h"

namespace odds {

void BuildPiggyBank(RandomEventDB& events, bool phone) {
  auto& event = AddEvent<PiggyBankEvent>(
      events, {"PiggyBank", "PiggyBank", "Piggy Bank", "Sell your things for 4 times their value."});
  Object& stage = event.Owner();
  // Only the wording depends on the phone: dragging there, clicking elsewhere.
  AddPostscript(event, phone ? "To sell something, drag it down from your shelves."
                             : "To sell something, click it on your shelves, then click Sell.");
  event.PiggyStartPosition = stage.AddChild("Shown", InWorld(1320, 640));
  event.PiggyEndPosition = AddHiddenMarker(stage);
  event.SellButton = AddChoice(event, "SellButton", "", ButtonPlace::Middle);
  event.ButtonText = CaptionOf(*event.SellButton);

  Object& pig = stage.AddChild("Pig", kPropHidingPlace);
  pig.SetLocalScale(1.2f);
  event.PiggyBankObject = pig.Add<PiggyBank>();
  event.PiggyBankObject->Body = AddProp(pig, "PiggyBank", {}, Layers::kDefault, kOverPieces).Owner();
  // Entry and deposit share the same x, so the way between them is straight down by 210, times the
  // pig's scale of 1.2.
  event.PiggyBankObject->ItemEntryPoint = pig.AddChild("Entry", Units(46, 220));
  event.PiggyBankObject->DepositPoint = pig.AddChild("Deposit", Units(46, 10));
}

}  // namespace odds
