#include "run/events/RandomEventDB.h"

#include <functional>

#include "engine/platform/Log.h"
#include "run/LevelManager.h"
#include "run/events/QuestionMarkLevel.h"
#include "words/ExtensionMethods.h"

namespace odds {

QuestionMarkLevel* RandomEventDB::GetEventForBoardGeneration(int slotIdx, int boardIndex,
                                                             Names& usedEvents) const {
  auto candidates = Candidates(boardIndex, slotIdx, usedEvents);
  if (candidates.empty() && !usedEvents.empty()) {
    Log::Info("No valid events found, clearing used events list and trying again");
    usedEvents.clear();
    candidates = Candidates(boardIndex, slotIdx, usedEvents);
  }
  if (candidates.empty()) return nullptr;
  QuestionMarkLevel* event = PickRandom(candidates);
  usedEvents.insert(event->Owner().Name);
  return event;
}

QuestionMarkLevel* RandomEventDB::GetEventForItemEffect(int slotIdx, const Names& excludeEvents,
                                                        bool excludeContracts) const {
  auto candidates = Candidates(LevelManager::Instance().BoardIndex, slotIdx, excludeEvents);
  if (excludeContracts) std::erase_if(candidates, std::mem_fn(&QuestionMarkLevel::IsContract));
  if (!candidates.empty()) return PickRandom(candidates);
  Log::Error("No valid events available for slot {}", slotIdx);
  return nullptr;
}

QuestionMarkLevel* RandomEventDB::GetEventByName(std::string_view eventName) const {
  for (QuestionMarkLevel* event : AllLevels) {
    if (event->Owner().Name == eventName) return event;
  }
  return nullptr;
}

void RandomEventDB::HandleAwake() {
  if (AllLevels.empty()) {
    return Log::Error("RandomEventDB: AllLevels must be assigned in the inspector and cannot be empty!");
  }
  Log::Info("RandomEventDB Awake - Initialized with {} levels", AllLevels.size());
}

std::vector<QuestionMarkLevel*> RandomEventDB::Candidates(int boardIndex, int slotIdx,
                                                          const Names& excluded) const {
  std::vector<QuestionMarkLevel*> candidates;
  for (QuestionMarkLevel* event : AllLevels) {
    if (event->CanBeOffered(boardIndex, slotIdx) && !excluded.contains(event->Owner().Name)) {
      candidates.push_back(event);
    }
  }
  return candidates;
}

}  // namespace odds
