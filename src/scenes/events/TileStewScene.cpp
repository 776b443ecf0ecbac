/*
 * Builds the stage for the tile stew event: its buttons, a pot put together from back, spoon and
 * front, and the points of the tiles' route. TileStewEvent holds the buttons and the pot's shown
 * and hidden places, while the TileStew component on the pot holds the route.
 */
#include "engine/draw/SpriteRenderer.h"
#include "run/events/TileStew.h"
#include "run/events/TileStewEvent.h"
#include "scenes/events/EventKit.h"

namespace odds {

void BuildTileStew(RandomEventDB& events) {
  auto& event = AddEvent<TileStewEvent>(
      events, {"TileStew", "TileStew", "Tile Stew", "Stir your tiles into random letters worth more points."});
  Object& stage = event.Owner();
  AddPostscript(event, "There's no going back, and they lose any mult they had.");
  event.PotStartPosition = stage.AddChild("Shown", InWorld(1320, 660));
  event.PotEndPosition = AddHiddenMarker(stage);
  event.SkipButton = AddSkip(event);
  event.StirButton = AddChoice(event, "StirButton", "Stir", ButtonPlace::Right);

  Object& pot = AddProp(stage, "PotBack", kPropHidingPlace).Owner();
  pot.SetLocalScale(1.2f);
  AddSprite(pot, "Spoon", "Events/Spoon", Units(120, 130), Layers::kProps, 2).Owner().SetLocalRotation(160);
  AddSprite(pot, "PotFront", "Events/PotFront", {}, Layers::kDefault, kOverPieces);

  event.TilePot = pot.Add<TileStew>();
  event.TilePot->SpreadRadius = 2.2f;
  // The entrance belongs to the stage and stays put when the pot moves.
  event.TilePot->TileEntrancePosition = stage.AddChild("Entrance", {30, -6});
  // This point and the next two are children of the pot, so they follow it and take on its scale:
  // 150 up in the pot is 150 * 1.2 = 180 on the stage.
  event.TilePot->StewTargetPosition = pot.AddChild("Target", Units(0, 150));
  event.TilePot->StewDepositPosition = pot.AddChild("Deposit", Units(0, 50));
  event.TilePot->TileExitPosition = pot.AddChild("Exit", Units(0, 260));
}

}  // namespace odds
