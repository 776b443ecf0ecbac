/*
 * Plays the tutorial one step at a time: waits until a step is shown and written out, does what
 * the screen hints at, then waits for the step to give way. The game moves on during each wait, so
 * whether the step still shows is checked again before anything is done for it.
 */
#include "drive/TutorialPlayer.h"

#include "engine/ui/Button.h"
#include "presentation/HighlightCircle.h"
#include "presentation/HighlightDrag.h"
#include "presentation/Juice/FancyText.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStep.h"
#include "words/Strings.h"

namespace odds {
namespace {

constexpr float kReadingSeconds = 0.8f;
constexpr float kPatienceSeconds = 3;

bool IsShown(const TutorialStep& step) { return TutorialManager::Instance().ShownStep() == &step; }

std::string Describe(const TutorialStep& step) {
  return step.Owner().Parent()->Name + "/" + step.Owner().Name + " \"" + step.Text + '"';
}

}  // namespace

bool TutorialPlayer::IsBeingTaught() {
  const TutorialManager* tutorial = TutorialManager::TryGetInstance();
  return tutorial && tutorial->IsActive;
}

const TutorialStep& TutorialPlayer::ReadStep() {
  const TutorialManager& tutorial = TutorialManager::Instance();
  for (;;) {
    if (!_driver.WaitUntil([&] { return tutorial.ShownStep(); })) throw DriveError("No tutorial step shows");
    const TutorialStep& step = *tutorial.ShownStep();
    // A player reads to the end of what is being written.
    _driver.WaitUntil([&] {
      // Also stops when the step changes, since its text would then never be completed.
      return !IsShown(step) || Strings::Trim(tutorial.InstructionText->String()) == Strings::Trim(step.Text);
    });
    _driver.Wait(kReadingSeconds);
    // A step that went away while it was being read is dropped, and the loop waits for the next
    // one.
    if (IsShown(step)) return step;
  }
}

void TutorialPlayer::FollowStep() {
  const TutorialStep& step = ReadStep();
  if (OnStep) OnStep(step);
  // The callback may have played frames or ended the step itself, and the hints would then belong
  // to another.
  if (IsShown(step)) Act(step);
  if (!_driver.WaitUntil([&] { return !IsShown(step); }, kPatienceSeconds)) {
    throw DriveError("Stuck at " + Describe(step));
  }
}

void TutorialPlayer::FollowTracks() {
  while (IsBeingTaught()) FollowStep();
}

void TutorialPlayer::Act(const TutorialStep& step) {
  const Button& next = *TutorialManager::Instance().NextButton;
  const HighlightDrag& hint = HighlightDrag::Instance();
  // The order matters: a running Next button wins over a drag hint, that over a circle, and a
  // "Close" caption is tried last.
  if (next.IsRunning()) {
    _driver.Click(next);
  } else if (hint.IsRunning()) {
    _driver.PointerDown(hint.parentRect->ToWorld() * hint.startPos);
    // The end is worked out after the press, whose frames may have moved the parent.
    _driver.MoveTo(hint.parentRect->ToWorld() * hint.endPos);
    _driver.Wait(0.2f);
    _driver.PointerUp();
  } else if (Object* circled = HighlightCircle::Instance().Target()) {
    PressCircled(step, *circled);
  } else if (!PressCaption("Close")) {
    throw DriveError("Nothing to do at " + Describe(step));
  }
}

// An item on a shelf answers a click with its panel, which may be open already.
void TutorialPlayer::PressCircled(const TutorialStep& step, Object& circled) {
  const auto playFromPanel = [&] { return step.GoNextOnStickerUsed && PressCaption("Play", &circled); };
  // With the panel open, "Play" is there to be pressed and the item needs no click. Otherwise the
  // click comes first and "Play" is tried again. If it is still missing, FollowStep finds out when
  // the step does not end.
  if (playFromPanel()) return;
  _driver.Click(circled);
  playFromPanel();
}

bool TutorialPlayer::PressCaption(std::string_view caption, const Object* within) {
  for (const Driver::Reachable& thing : _driver.List()) {
    // The whole text has to match: a button that reads "Play | 5" is not "Play".
    if (thing.Text != caption || (within && !thing.What->IsWithin(*within))) continue;
    _driver.Click(*thing.What);
    // Leaves at once, because the click has played frames and the rest of the list may be out of
    // date.
    return true;
  }
  return false;
}

}  // namespace odds
