/*
 * Plays the score sound, then places a pop-up, moved to the nearer of KeepClear's top and bottom
 * edges if it would land inside.
 */
#include "match/ScoreManager.h"

#include "match/Score.h"

namespace odds {

void ScoreManager::ShowScore(float number, Vec2 world, ScoreType type) {
  AudioSource->PlayOneShot(scoreSound);
  if (KeepClear.Contains(world)) world.y = world.y > KeepClear.Centre().y ? KeepClear.Max.y : KeepClear.Min.y;
  Score& popUp = Instantiate(scorePrefab, Parent);
  popUp.SetPosition(world);
  popUp.Display(number, type, /*destroy=*/true);
}

}  // namespace odds
