// One whole run of the real game, from the title screen to the summary, in a temporary data folder.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "items/DifficultyDB.h"

namespace odds {

struct RunPlan {
  uint64_t Seed = 1;
  bool Phone = false;
  bool Chaos = false;
  std::string Tray = "Starter";
  DifficultyTier Tier = DifficultyTier::Novice;
  std::string FailureShot;  // a PNG to write if the run fails
};

struct RunResult {
  enum class Ending { Won, Lost, DeadHand, Failed };

  Ending How = Ending::Failed;
  std::string Failure;
  int FurthestBoard = 0;
  std::set<std::string> Met;
};

RunResult PlayThrough(const RunPlan& plan);

}  // namespace odds
