/*
 * Refills a track's steps from the objects below it, leaving out those not active in the scene.
 */
#include "run/tutorial/TutorialTrack.h"

#include "run/tutorial/TutorialStep.h"

namespace odds {

void TutorialTrack::Awake() {
  Steps.clear();
  for (TutorialStep* step : Owner().GetAllBelow<TutorialStep>()) {
    if (step->Owner().IsActiveInScene()) Steps.emplace_back(step);
  }
}

}  // namespace odds
