// Leads a first-time player through the tutorial run. It starts each track at its moment, dims the game, lifts
// and points at what a step is about, lets only that be touched, and remembers the tracks that are done.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/time/Routine.h"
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
  bool IsLifted(const Object& object) const;

  void DebugStep(int index) { GoToStep(index); }
  void TestLayout(const TutorialStep& step);

 protected:
  void HandleAwake() override { LoadTutorialProgress(); }
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void LoadTutorialProgress();
  void SaveTutorialProgress();

  TutorialTrack* FirstUnseen(TutorialTrack::Type type) const;
  // False while a track runs, and when none of that type is left.
  bool StartTrack(TutorialTrack::Type type);
  void OnNewHand(int wordsPlayed);
  void OnBeforeNewHand();
  void OnShopSeen();
  void OnBoardSeen();
  void OnTrackCompleted(const TutorialTrack& track);
  void MaybeNextTrack();
  void FinishTrack();

  void Advance() { GoToStep(_index + 1); }
  void LeaveStep();
  Routine ShowAfter(float seconds);
  void FadeBlackout(float alpha, float seconds);
  void PlaceBox(const TutorialStep& step, bool animate);
  void MoveBox(const TutorialStep& step, Vec2 place, bool animate);
  struct Surroundings {
    std::vector<Rect> InSight;
    std::vector<Rect> Words;
    static Surroundings Of(const TutorialStep& step);
  };
  struct BoxPlace {
    Vec2 Place;     // on the box's canvas
    float Overlap;  // of what the step keeps in sight, there
  };
  BoxPlace ClearPlace(const TutorialStep& step, const Surroundings& around) const;
  float OverlapAt(const TutorialStep& step, const Surroundings& around, Vec2 place) const;
  void WriteText(const TutorialStep& step);
  void ListenForTrigger(const TutorialStep& step);
  void ListenForLetter(char letter);
  template <class... Args>
  void AdvanceOn(Event<Args...>& event);
  void ElevateAll(const TutorialStep& step);
  void AllowDrag(Draggable& draggable);
  void Point(const TutorialStep& step);
  bool WaitsInVain(const TutorialStep& step) const;
  void RunDebugSwitches();

  Ref<TutorialTrack> _currentTrack;
  Ref<TutorialStep> _shownStep;
  int _index = 0;
  TutorialSaveData _saveData;
  RoutineHandle _delay;
  std::function<void()> _stopListening;
  Ref<Object> _focus;
  Vec2 _boxPlace{};  // where the box is, or is going, on its canvas
  double _nextLook = 0;
  std::vector<Ref<Object>> _liftedObjects;
  std::vector<Ref<Sorted>> _liftedDrawings;
  std::vector<Ref<Draggable>> _prevDraggables;
};

}  // namespace odds
