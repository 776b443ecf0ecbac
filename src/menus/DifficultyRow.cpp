/*
 * Shows one row's selection and completion, and turns a press into either an event or a shake of
 * the lock. A press does not select the row by itself: it raises OnSelected, and the listener
 * calls SetSelected on the rows.
 */
#include "menus/DifficultyRow.h"

#include "engine/draw/Label.h"
#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

std::string_view NameOf(DifficultyRow::CompletionState state) {
  // Indexed by the enum's value, so the names must stay in the order of CompletionState.
  constexpr std::string_view kNames[] = {"Locked", "Unlocked", "Completed"};
  return kNames[static_cast<int>(state)];
}

void DifficultyRow::Start() {
  ActiveBackground->SetEnabled(true);
  // The background stays enabled but transparent, since selection is shown by fading its alpha.
  ActiveBackground->Tint.A = 0;
}

void DifficultyRow::SetSelected(bool selected) {
  Selected = selected;
  // A fade still under way would otherwise go on pulling the alpha towards its old target.
  KillTweensOf(ActiveBackground);
  Fade(ActiveBackground, selected ? 1 : 0, Duration);
  Description->SetActive(selected);
}

void DifficultyRow::SetCompletion(CompletionState state) {
  Log::Info("Setting completion state for {}: {}", Owner().Name, NameOf(state));
  Completion = state;
  const bool isLocked = state == CompletionState::Locked;
  LockImage->SetActive(isLocked);
  StarBackground->SetActive(!isLocked);
  StarImage->SetActive(state == CompletionState::Completed);
  Title->Tint = isLocked ? LockedTextColor : UnlockedTextColor;
}

void DifficultyRow::OnPointerDown() {
  if (Completion == CompletionState::Locked) return ShakeLock();
  OnSelected.Raise();
}

// Both punches share one id, so a single call ends them. Completing them brings the lock back to
// rest before the next shake starts from there.
void DifficultyRow::ShakeLock() {
  constexpr int kShakeTweenId = 1934757;
  KillTweens(kShakeTweenId, KillMode::Complete);
  PunchRotation(LockImage, 15, 0.25f, 20).Id(kShakeTweenId);
  PunchScale(LockImage, 1.05f, 0.25f).Id(kShakeTweenId);
}

}  // namespace odds
