// Where a match shows its score: the figures and the bar above the field, and the numbers that pop up.
#pragma once

#include "scenes/GameScene.h"

namespace odds {

void BuildScoreboard(GameScene& scene, MatchManager& match);
void BuildScorePopUps(Object& root);

}  // namespace odds
