// Makes the pop-ups of a word that is being scored.
#pragma once

#include "engine/audio/AudioSource.h"
#include "match/ScoreModification.h"
#include "words/Singleton.h"

namespace odds {

class Score;

class ScoreManager : public Component, public FirstInstance<ScoreManager> {
 public:
  Prefab<Score> scorePrefab;
  Ref<Object> Parent;
  Ref<class AudioSource> AudioSource;
  ClipRef scoreSound = nullptr;
  // A pop-up that would land in here steps out above or below it, so as not to hide the running figures.
  Rect KeepClear;

  void ShowScore(float number, Vec2 world, ScoreType type);

 protected:
  void Awake() override { Register(); }
};

}  // namespace odds
