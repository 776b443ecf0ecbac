/*
 * Builds the choice between two pills, each held by a hand and matched by a button of its own
 * colour. There is no skip button, since the player has to choose. Both hands hang under one
 * object, so moving that brings them in together.
 */
#include "engine/draw/SpriteRenderer.h"
#include "run/events/PillHand.h"
#include "run/events/Pills.h"
#include "scenes/events/EventKit.h"

namespace odds {
namespace {

PillHand& AddHand(Object& hands, const std::string& sprite, float x) {
  Object& hand = AddProp(hands, sprite, Units(x, 0)).Owner();
  // The collider is 290 wide and the hands stand at -180 and 180, so a gap of 70 between the two
  // keeps the pointer from being over both.
  AddCollider(hand, Units(290, 500));
  auto& holder = hand.Add<PillHand>();
  holder.HoverOffset = {0, 0.6f};
  return holder;
}

}  // namespace

void BuildPills(RandomEventDB& events) {
  auto& event = AddEvent<Pills>(
      events, {"Pills", "Pills", "Two Pills", "Restart this board, or skip to the next one. You must choose.",
               "<color=#0A78C2>Blue:</color> restart this board, with 1 word fewer per "
               "match.\n<color=#D02652>Red:</color> skip to the next board, with 3 more words and 1 more blank "
               "per match."});
  Object& stage = event.Owner();
  event.HandsStartPosition = stage.AddChild("Shown", InWorld(1320, 660));
  event.HandsEndPosition = AddHiddenMarker(stage);
  event.Hands = stage.AddChild("Hands", kPropHidingPlace);
  event.BlueHand = AddHand(*event.Hands, "BlueHand", -180);
  event.RedHand = AddHand(*event.Hands, "RedHand", 180);
  // Left and Right follow the hands above, blue first, so each button lies on the side of its
  // hand.
  event.BluePillButton = AddChoice(event, "BluePillButton", "Blue Pill", ButtonPlace::Left,
                                   {Color::Hex(0x42B0ED), Palettes::kInk, 44});
  event.RedPillButton = AddChoice(event, "RedPillButton", "Red Pill", ButtonPlace::Right,
                                  {Color::Hex(0xFF6B6B), Palettes::kInk, 44});
}

}  // namespace odds
