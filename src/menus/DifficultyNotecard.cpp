/*
 * Keeps the difficulty rows, the start button and the suggested tier in step with one tray's
 * progress. Progress comes from the macro save, is turned into one state per row and pushed into
 * the rows. The choice itself is stored only in the rows and read back from them. Refreshing
 * states and suggesting a row are separate steps, so code that moves to another tray has to do
 * both. While a saved run is on show, _showsSavedRun keeps the delayed setup from replacing it.
 */
#include "menus/DifficultyNotecard.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Layout.h"
#include "items/DifficultyDB.h"
#include "items/TrayDB.h"
#include "menus/DifficultyRow.h"
#include "menus/TraySelector.h"
#include "run/MacroSaveManager.h"

namespace odds {
namespace {

using State = DifficultyRow::CompletionState;

// The win is tested first, so a tier that has been won shows as Completed whatever its unlock
// record says.
State StateOf(const MacroSaveData& progress, std::string_view tray, DifficultyTier tier) {
  if (progress.HasCompleted(tray, tier)) return State::Completed;
  return progress.IsDifficultyUnlocked(tray, tier) ? State::Unlocked : State::Locked;
}

}  // namespace

void DifficultyNotecard::Start() {
  if (!traySelector) return Log::Error("TraySelector reference not set in inspector!");
  if (DifficultyRows.empty()) return Log::Error("DifficultyRows not assigned in inspector!");
  SelectRow(kNoRow);
  // Each handler keeps its own copy of i, which is both the row's place and its tier.
  for (int i = 0; i < RowCount(); ++i) DifficultyRows[i]->OnSelected.Add(this, [this, i] { SelectRow(i); });
  traySelector->OnTrayChanged.Add(this, [this] { UpdateDifficultyStates(); });
  StartRoutine(InitializeNextFrame());
}

Routine DifficultyNotecard::InitializeNextFrame() {
  co_await NextFrame();
  // A saved run may have been put on show during the wait, and its row must not give way to the
  // suggestion.
  if (_showsSavedRun) co_return;
  UpdateDifficultyStates();
  SelectLatestRow();
}

void DifficultyNotecard::Update() {
  if (!showDebugPanel) return;
  DebugGui::BeginArea({10, 10}, {200, 300});
  DebugGui::Label("Difficulty Debug");
  for (const auto& [caption, action] :
       {std::pair{"Unlock All Difficulties", &MacroSaveManager::DebugUnlockAllDifficulties},
        {"Lock All Difficulties", &MacroSaveManager::DebugLockAllDifficulties},
        {"Delete Macro Save", &MacroSaveManager::DeleteMacroSave}}) {
    if (!DebugGui::Button(caption)) continue;
    (MacroSaveManager::Instance().*action)();
    // The buttons change the macro save behind the card's back, so the row states are read again.
    // The selection is left alone unless the tray is now locked.
    UpdateDifficultyStates();
  }
}

// The row index matters only when modifiable is false; otherwise all rows show and the suggested
// one is selected.
void DifficultyNotecard::SetModifiable(bool modifiable, int activeRowIdx) {
  for (int i = 0; i < RowCount(); ++i) DifficultyRows[i]->SetActive(modifiable || i == activeRowIdx);
  if (!modifiable) return;
  // Showing a saved run can force a locked row and the start button open. The first return to free
  // choice therefore recomputes both from the real progress.
  if (std::exchange(_showsSavedRun, false)) UpdateDifficultyStates();
  SelectLatestRow();
}

void DifficultyNotecard::ShowOnlySavedDifficulty(DifficultyTier tier) {
  Log::Info("[DifficultyNotecard] ShowOnlySavedDifficulty called with {}", NameOf(tier));
  // A tier that the game does not know is played as the first.
  const int saved = static_cast<int>(tier);
  const int row = saved >= 0 && saved < RowCount() ? saved : 0;
  _showsSavedRun = true;
  SetModifiable(false, row);
  SelectRow(row);

  // A run under way can be continued even when the record of what unlocked it has been lost.
  StartButton->SetActive(true);
  // Only a locked row is raised to Unlocked, so a tier already won keeps its star.
  if (DifficultyRows[row]->Completion == State::Locked) DifficultyRows[row]->SetCompletion(State::Unlocked);
}

// With no row selected, as on a locked tray, the answer is Novice.
DifficultyTier DifficultyNotecard::GetSelectedDifficulty() const {
  for (int i = 0; i < RowCount(); ++i) {
    if (DifficultyRows[i]->Selected) return DifficultyTier(i);
  }
  return DifficultyTier::Novice;
}

// Picks the first tier not yet won and also writes it to the difficulty database. A locked tray
// clears the selection and leaves the database as it was.
void DifficultyNotecard::SelectLatestRow() {
  const MacroSaveManager& progress = MacroSaveManager::Instance();
  const std::string_view tray = ShownTrayName();
  if (!progress.IsTrayUnlocked(tray)) return SelectRow(kNoRow);

  // With four rows and the first two won, latest stops at 2. With all four won it stops at 3,
  // because the bound keeps it on the last row.
  int latest = 0;
  while (latest < RowCount() - 1 && progress.HasCompleted(tray, DifficultyTier(latest))) ++latest;
  SelectRow(latest);
  DifficultyDB::Instance().CurrentDifficulty = DifficultyTier(latest);
}

void DifficultyNotecard::UpdateDifficultyStates(std::string_view trayName) {
  if (!MacroSaveManager::HasInstance()) return Log::Error("MacroSaveManager not found!");
  const MacroSaveData& progress = MacroSaveManager::Instance().CurrentMacroData();
  const std::string_view tray = trayName.empty() ? ShownTrayName() : trayName;
  const bool isUnlocked = progress.IsTrayUnlocked(tray);

  StartButton->SetActive(isUnlocked);
  // On an open tray the selection is kept, so a caller that wants a new suggestion must call
  // SelectLatestRow as well.
  if (!isUnlocked) SelectRow(kNoRow);
  for (int i = 0; i < RowCount(); ++i) {
    DifficultyRows[i]->SetCompletion(isUnlocked ? StateOf(progress, tray, DifficultyTier(i)) : State::Locked);
  }
  RebuildLayout();
}

// Does nothing until both the selector and the tray database exist, since ShownTrayName reads from
// both.
void DifficultyNotecard::ForceRefresh() {
  if (traySelector && TrayDB::HasInstance()) UpdateDifficultyStates();
}

std::string_view DifficultyNotecard::ShownTrayName() const {
  return TrayDB::Instance().Trays.at(traySelector->CurrentTrayIndex())->Data().Name;
}

// An index that matches no row, such as kNoRow, deselects them all. The layout is rebuilt because
// selecting a row shows its description and hides the others.
void DifficultyNotecard::SelectRow(int index) {
  for (int i = 0; i < RowCount(); ++i) DifficultyRows[i]->SetSelected(i == index);
  RebuildLayout();
}

void DifficultyNotecard::RebuildLayout() {
  if (auto* layout = Owner().Get<LayoutGroup>()) layout->Rebuild();
}

}  // namespace odds
