// Leads a first-time player through the tutorial run. It starts each track at its moment, dims the game, lifts
// and points at what a step is about, lets only that be touched, and remembers the tracks that are done.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/time/Tween.h"
#include "run/tutorial/TutorialSaveData.h"
#include "run/tutorial/TutorialTrack.h"
#include "words/Singleton.h"

namespace odds {

class Button;
class Draggable;
class FancyText;
class Image;
class Label;
class Sorted;
class SpriteRenderer;
class TutorialStep;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  std::vector<Ref<TutorialTrack>> Tracks;
  bool IsActive = false;

  Ref<SpriteRenderer> BlackoutSprite;
  float BlackoutAlpha = -1;
  float MoveDuration = 0.25f;
  Easing MoveEase = Easing::OutCubic;
  Ref<Object> CanvasObject;
  Ref<Object> InstructionContainer;
  Ref<FancyText> InstructionText;
  Ref<Image> Icon;
  Ref<Image> BagIcon;
  Ref<Button> NextButton;
  Ref<Label> NextButtonText;
  std::string ElevatedSortingLayer = "TutorialBlackout";

  bool DebugSetup = false;
  bool DebugTeardown = false;
  bool DebugPrev = false;
  bool DebugNext = false;
  bool DebugResetTutorials = false;

  // Progress.
  static bool HasStartedTutorial();
  static void WipeTutorialProgress();
  // Always true outside the tutorial run.
  bool HasSeenTrack(TutorialTrack::Type type) const;
  void ResetTutorials();

  // The track shown last, kept after it ends.
  TutorialTrack* CurrentTrack() const { return _currentTrack; }
  const std::vector<Ref<TutorialStep>>& Steps() const { return _currentTrack->Steps; }
  std::string ForceWord() const;
  bool CanShowAnything() const { return !IsActive; }
  // The step that is on the screen now: none while idle or during a step's delay.
  TutorialStep* ShownStep() const { return _shownStep; }

  // Steering.
  void StartFirstTrackIfNotSeen();
  void Setup(TutorialTrack& track);
  void GoToStep(int index);
  void ShowTutorial(bool animate);
  void Teardown();
  void ElevateObject(const TutorialStep& step, Object& object);
  void BringDownLayers();

  void DebugStep(int index) { GoToStep(index); }
  void TestLayout(const TutorialStep& step);

 protected:
  void HandleAwake() override { LoadTutorialProgress(); }
  void Start() override;
  void Update() override;

 private:
  struct Lifted {
    Ref<Sorted> What;
    std::string Layer;
  };

  void LoadTutorialProgress();
  void SaveTutorialProgress();

  Ref<TutorialTrack> _currentTrack;
  Ref<TutorialStep> _shownStep;
  int _index = 0;
  TutorialSaveData _saveData;
  std::vector<Lifted> _prevLayers;
  std::vector<Ref<Draggable>> _prevDraggables;
};

}  // namespace odds
