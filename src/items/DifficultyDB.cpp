/*
 * Finds the rules of the current tier in a table that is filled on awake, and reads the targets
 * from them. Nothing is cached, so a change of CurrentDifficulty counts from the next call.
 */
#include "items/DifficultyDB.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace odds {

uint64_t DifficultyDB::GetRoundTarget(int distance) const {
  const TargetSchedule& schedule = GetSchedule();
  // Past the end of the table the last target repeats: with 25 entries, distance 30 reads entry
  // 24.
  return schedule[std::min<size_t>(distance, schedule.size() - 1)];
}

const IDifficulty& DifficultyDB::GetCurrentDifficultyImpl() const {
  if (const auto found = _difficulties.find(CurrentDifficulty); found != _difficulties.end()) {
    return *found->second;
  }
  Log::Error("Difficulty {} not found", NameOf(CurrentDifficulty));
  // Static because the caller gets a reference, which must outlive this call.
  static const NoviceDifficulty kFallback;
  return kFallback;
}

void DifficultyDB::HandleAwake() {
  _difficulties[DifficultyTier::Novice] = std::make_unique<NoviceDifficulty>();
  _difficulties[DifficultyTier::Adept] = std::make_unique<AdeptDifficulty>();
  _difficulties[DifficultyTier::Scholar] = std::make_unique<ScholarDifficulty>();
  _difficulties[DifficultyTier::Expert] = std::make_unique<ExpertDifficulty>();
  _difficulties[DifficultyTier::Genius] = std::make_unique<GeniusDifficulty>();
  Owner().KeepAcrossScenes();
}

}  // namespace odds
