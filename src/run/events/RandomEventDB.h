// Lists the scene's events and chooses which one a cell gets. An event's object name is its key in the save.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "words/Singleton.h"

namespace odds {

class QuestionMarkLevel;

class RandomEventDB : public Singleton<RandomEventDB> {
 public:
  using Names = std::set<std::string>;

  std::vector<Ref<QuestionMarkLevel>> AllLevels;

  // No event comes twice in a run until none that is unused fits. All three are null when there is none.
  QuestionMarkLevel* GetEventForBoardGeneration(int slotIdx, int boardIndex, Names& usedEvents) const;
  QuestionMarkLevel* GetEventForItemEffect(int slotIdx, const Names& excludeEvents,
                                           bool excludeContracts) const;
  QuestionMarkLevel* GetEventByName(std::string_view eventName) const;

 protected:
  void HandleAwake() override;

 private:
  std::vector<QuestionMarkLevel*> Candidates(int boardIndex, int slotIdx, const Names& excluded) const;
};

}  // namespace odds
