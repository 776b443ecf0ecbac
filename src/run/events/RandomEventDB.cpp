/*
 * Picks events by filtering the scene's list and drawing at random from what is left. Candidates
 * does the filtering for both random lookups. Board generation records its choice in the caller's
 * set and may empty that set, whereas the item effect only reads its exclusions. Lookup by name
 * skips the filter altogether.
 */
#include "run/events/RandomEventDB.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "run/LevelManager.h"
#include "run/events/Contracts/Contract.h"
#include "words/ExtensionMethods.h"

namespace odds {

void RandomEventDB::HandleAwake() {
  if (AllLevels.empty())
    return Log::Error("RandomEventDB: AllLevels must be assigned in the inspector and cannot be empty!");
  Log::Info("RandomEventDB Awake - Initialized with {} levels", AllLevels.size());
}

// An event must accept the cell and have a name that is not excluded. Events sharing an object
// name are therefore excluded together.
std::vector<QuestionMarkLevel*> RandomEventDB::Candidates(int boardIndex, int slotIdx,
                                                          const Names& excluded) const {
  std::vector<QuestionMarkLevel*> candidates;
  for (QuestionMarkLevel* level : AllLevels) {
    if (level->CanBeOffered(boardIndex, slotIdx) && !excluded.contains(level->Owner().Name))
      candidates.push_back(level);
  }
  return candidates;
}

// The slot comes first here but second in Candidates. Both are ints, so swapped arguments would
// still compile.
QuestionMarkLevel* RandomEventDB::GetEventForBoardGeneration(int slotIdx, int boardIndex,
                                                             Names& usedEvents) const {
  std::vector candidates = Candidates(boardIndex, slotIdx, usedEvents);
  // Say A, B and C are used and only A and B fit this slot: the set is emptied, one of the two is
  // drawn, and C is free again as well. With an empty set a second try could change nothing.
  if (candidates.empty() && !usedEvents.empty()) {
    Log::Info("No valid events found, clearing used events list and trying again");
    usedEvents.clear();
    candidates = Candidates(boardIndex, slotIdx, usedEvents);
  }
  if (candidates.empty()) return nullptr;

  QuestionMarkLevel* chosen = PickRandom(candidates);
  usedEvents.insert(chosen->Owner().Name);
  return chosen;
}

// Judges by the board the player is on now, and returns null rather than relaxing the exclusions.
QuestionMarkLevel* RandomEventDB::GetEventForItemEffect(int slotIdx, const Names& excludeEvents,
                                                        bool excludeContracts) const {
  std::vector candidates = Candidates(LevelManager::Instance().BoardIndex, slotIdx, excludeEvents);
  // The cast gives null for anything that is not a Contract, so just the contracts are erased.
  if (excludeContracts)
    std::erase_if(candidates, [](QuestionMarkLevel* level) { return dynamic_cast<Contract*>(level); });
  if (!candidates.empty()) return PickRandom(candidates);
  Log::Error("No valid events available for slot {}", slotIdx);
  return nullptr;
}

// The name must match exactly; if two events share it, the first in the list wins.
QuestionMarkLevel* RandomEventDB::GetEventByName(std::string_view eventName) const {
  const auto found = std::ranges::find_if(
      AllLevels, [eventName](const QuestionMarkLevel* level) { return level->Owner().Name == eventName; });
  return found != AllLevels.end() ? found->Get() : nullptr;
}

}  // namespace odds
