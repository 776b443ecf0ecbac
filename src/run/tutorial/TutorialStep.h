// One instruction of a tutorial track: what it says, what it points at, what it forbids and what ends it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace odds {

class TutorialStep : public Component {
 public:
  static constexpr char kNoLetter = ' ';

  std::string Text;  // empty hides the instruction box
  bool ShowIcon = false;
  bool ShowBagIcon = false;
  float AppearDelay = -1;
  // Where the Next button and the instruction box go.
  Ref<Object> Next;
  Ref<Object> Instruction;

  // What is lifted above the blackout.
  std::vector<std::string> HighlightObjectsByName;
  bool HighlightEventSlots = false;
  bool HighlightNonEventActiveSlots = false;
  // One name is circled; with two, a hand drags from the first to the second.
  std::string FocusObjectOne;
  std::string FocusObjectTwo;
  // What the text speaks of without lifting it. The box covers none of these, nor what is lifted or pointed at.
  std::vector<std::string> KeepInSight;

  bool DisableBoardInteraction = false;
  bool DisableMatchInteraction = false;
  bool DisallowBlanks = false;
  bool DisableAllDraggables = false;
  bool AllowHighlightedDraggables = true;
  bool DisableLetterControl = false;
  bool DisableSubmit = false;
  bool DisableShopButtons = false;
  bool RequireBlankInWord = false;

  // A step with none of these ends with its Next button.
  bool GoNextOnBoardInteraction = false;
  bool GoNextOnWordPlayed = false;
  bool GoNextOnBlankPressed = false;
  bool GoNextOnItemBought = false;
  bool GoNextOnItemTaken = false;
  bool GoNextOnLeftShop = false;
  bool GoNextOnReferenceOpened = false;
  bool GoNextOnBagOpened = false;
  bool GoNextOnOverlayClosed = false;
  bool GoNextOnStickerUsed = false;
  bool GoNextOnReroll = false;
  char GoNextOnLetterChosen = kNoLetter;

  bool WaitsForLetter() const { return GoNextOnLetterChosen != kNoLetter; }
  bool HasAdvanceTrigger() const;

  void Setup();
  void Teardown();

  // For trying a step out while writing it.
  void TestStep();
  void TestLayout();
};

}  // namespace odds
