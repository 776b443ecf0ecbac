// The random events, each switched off until its cell is entered.
#include "run/events/PiggyBankEvent.h"
#include "run/events/RandomEventDB.h"
#include "scenes/GameScene.h"
#include "scenes/NotecardKit.h"

namespace odds {

void BuildEvents(GameScene& scene) {
  Object& stage = scene.Root.AddChild("PiggyBank");
  stage.SetActive(false);
  auto& piggyBank = stage.Add<PiggyBankEvent>();
  // Title and body come from the event itself, so the tooltip repeats no text here.
  piggyBank.TooltipTitle = piggyBank.GetTitle();
  piggyBank.TooltipBody = piggyBank.GetBody();
  piggyBank.IconSprite = Art("EventIcons/PiggyBank");
  piggyBank.Notecard = AddNotecard(stage, "Notecard", {});
  piggyBank.SellButton = AddButton(AddCanvas(stage, "Controls", Layers::kControls), "SellButton", "I'm Done",
                                   OnCanvas(960, 960), {320, 100});
  // The assignment replaces the whole list, leaving the piggy bank as its one entry. It comes
  // last, when the event has its notecard and button.
  scene.Root.AddChild("RandomEventDB").Add<RandomEventDB>().AllLevels = {piggyBank};
}

}  // namespace odds
