/*
 * Switches the match's blank rule on and off around a step, and tells a step that the player ends
 * by acting from one that ends with its Next button.
 */
#include "run/tutorial/TutorialStep.h"

#include "match/MatchManager.h"
#include "run/tutorial/TutorialManager.h"

namespace odds {

bool TutorialStep::HasAdvanceTrigger() const {
  return GoNextOnBoardInteraction || GoNextOnWordPlayed || GoNextOnBlankPressed || GoNextOnItemBought ||
         GoNextOnItemTaken || GoNextOnLeftShop || GoNextOnReferenceOpened || GoNextOnBagOpened ||
         GoNextOnOverlayClosed || GoNextOnStickerUsed || GoNextOnReroll || WaitsForLetter();
}

void TutorialStep::Setup() {
  if (RequireBlankInWord) MatchManager::Instance().WordsRequireBlanks = true;
}

// The flag lives on the match manager, so it outlasts the step until this clears it.
void TutorialStep::Teardown() {
  if (RequireBlankInWord) MatchManager::Instance().WordsRequireBlanks = false;
}

void TutorialStep::TestStep() { TutorialManager::Instance().DebugStep(Owner().SiblingIndex()); }

void TutorialStep::TestLayout() { TutorialManager::Instance().TestLayout(*this); }

}  // namespace odds
