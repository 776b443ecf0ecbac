// Knows the tier of the current run and the targets that follow from it. It outlives scenes, which is how the
// menu's choice reaches the game.
#pragma once

#include <map>
#include <memory>

#include "items/Difficulty.h"
#include "words/Singleton.h"

namespace odds {

class DifficultyDB : public Singleton<DifficultyDB> {
 public:
  DifficultyTier CurrentDifficulty = DifficultyTier::Novice;

  uint64_t GetRoundTarget(int distance) const;
  const TargetSchedule& GetSchedule() const { return GetCurrentDifficultyImpl().Schedule(); }
  // An unknown tier is logged and plays as Novice.
  const IDifficulty& GetCurrentDifficultyImpl() const;
  void ApplyDifficultyOnGameCreate() const { GetCurrentDifficultyImpl().OnGameCreate(); }

 protected:
  void HandleAwake() override;

 private:
  std::map<DifficultyTier, std::unique_ptr<IDifficulty>> _difficulties;
};

}  // namespace odds
