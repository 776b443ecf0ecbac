// The scene "MainMenu": the title screen, and the screen on which a run is chosen.
#pragma once

#include "scenes/Launch.h"

namespace odds {

class Object;

void BuildMenuScene(Object& root, const LaunchOptions& options);

}  // namespace odds
