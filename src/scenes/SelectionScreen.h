// The menu's second screen: new run or saved run, on which tray and at which tier.
#pragma once

#include "menus/DifficultyNotecard.h"
#include "menus/TraySelector.h"
#include "scenes/SwitchKit.h"

namespace odds {

struct SelectionControls {
  SegmentedControl& Switch;
  Object& NewRunTitle;
  TraySelector& Trays;
  DifficultyNotecard& Tiers;
  Button& Start;
  Button& Back;
};

SelectionControls BuildSelectionScreen(Object& screen);

}  // namespace odds
