// A stage of a run: a match, the shop, a choice of rewards or an event.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"

namespace odds {

class Level : public Component {
 public:
  // The player is done with the stage. Whoever started it answers with Teardown.
  Event<> LevelCompleted;

  // Hides the tooltip; every override calls it.
  virtual void Setup();
  virtual Tween Teardown() = 0;
};

}  // namespace odds
