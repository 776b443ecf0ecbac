/*
 * Keeps the progress record in memory and on disk, and makes sure that a win survives a failed
 * write. New wins go into both the record and _unrecorded, which is emptied only when Save
 * succeeds. The finished run's file is a second copy of waiting wins: Start adopts them from it,
 * and it is deleted once nothing waits. Load runs on awake, before Start compares those wins with
 * the progress.
 */
#include "run/MacroSaveManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/platform/Log.h"
#include "items/TrayDB.h"
#include "menus/TraySelector.h"
#include "run/RecordFile.h"
#include "run/SaveData.h"
#include "run/SaveManager.h"

namespace odds {

void MacroSaveManager::Load() {
  // Reset first, so progress is empty and not left over from before if the read never reaches the
  // assignment.
  _currentMacroData = {};
  RecordFile::Read(MacroSaveData::SavePath(), "Error loading macro save: ", [this](const std::string& text) {
    _currentMacroData = MacroSaveData::FromJson(text);
  });
}

bool MacroSaveManager::Save() {
  const auto path = MacroSaveData::SavePath();
  const auto toJson = [this] { return _currentMacroData.ToJson(); };
  if (RecordFile::Write(path, "Error saving macro save: ", toJson) == Files::Outcome::Failed) return false;
  Log::Info("Macro save saved to {}", path.string());
  _unrecorded.clear();
  // Only after the progress file is written, since until then this file may be the only lasting
  // copy of a win.
  RecordFile::Delete(SaveManager::FinishedRunPath());  // nothing waits in it any more
  return true;
}

bool MacroSaveManager::MarkCompleted(std::string_view trayName, DifficultyTier difficulty) {
  // Held before the write, so after a failure the win still counts in this session and
  // RecordUnrecorded can try again.
  Hold(trayName, difficulty);
  const bool saved = Save();
  UpdateMarkCompleted(trayName, difficulty);
  return saved;
}

bool MacroSaveManager::RecordUnrecorded() { return _unrecorded.empty() || Save(); }

void MacroSaveManager::Adopt(const std::vector<TrayDifficultyCompletion>& wins) {
  const TrayDB& trays = TrayDB::Instance();
  // One mark for each pair of tray and tier, laid out tray by tray: if there were 3 tiers, tray 2
  // with tier 1 would be mark 2 * 3 + 1 = 7.
  std::vector<uint8_t> seen(trays.Trays.size() * kDifficultyTiers.size());
  size_t unknown = 0;
  const size_t held = _unrecorded.size();
  for (const TrayDifficultyCompletion& win : wins) {
    const std::optional<int> tray = trays.IndexOf(win.TrayName);
    const auto tier = static_cast<size_t>(win.Difficulty);
    if (!tray || tier >= kDifficultyTiers.size()) {
      ++unknown;
    } else if (!std::exchange(seen[(*tray * kDifficultyTiers.size()) + tier], 1) && win.Completed &&
               !HasCompleted(win.TrayName, win.Difficulty)) {
      Hold(win.TrayName, win.Difficulty);
    }
  }
  if (unknown > 0) Log::Warning("{} waiting wins name no tray or tier of the game, and are dropped", unknown);
  // Unchanged size means that no listed win was new, so there is nothing to write or refresh.
  if (_unrecorded.size() == held) return;
  Log::Info("The run's file holds wins that the progress file lacks");
  Save();
  RefreshTrayUnlockStates();
}

void MacroSaveManager::Hold(std::string_view trayName, DifficultyTier difficulty) {
  _currentMacroData.MarkCompleted(trayName, difficulty);
  const auto same = [&](const TrayDifficultyCompletion& win) {
    return win.TrayName == trayName && win.Difficulty == difficulty;
  };
  if (std::ranges::none_of(_unrecorded, same)) _unrecorded.push_back({std::string(trayName), difficulty, true});
}

void MacroSaveManager::UpdateMarkCompleted(std::string_view, DifficultyTier difficulty) {
  if (difficulty == DifficultyTier::Novice) RefreshTrayUnlockStates();
}

void MacroSaveManager::RefreshTrayUnlockStates() {
  if (auto* selector = Scene::FindFirst<TraySelector>()) selector->RefreshUnlockStates();
}

void MacroSaveManager::DeleteMacroSave() {
  RecordFile::Delete(MacroSaveData::SavePath());
  _currentMacroData = {};
  // Writes the empty record back, so a file exists again after the reset; success also drops the
  // waiting wins.
  Save();
  Log::Info("Macro save reset to default state");
}

void MacroSaveManager::DebugUnlockAllDifficulties() {
  for (const auto& tray : TrayDB::Instance().Trays) {
    // Goes past Hold, so these marks never wait in _unrecorded; one Save after the loop writes
    // them all.
    for (const DifficultyTier tier : kDifficultyTiers) DebugMarkCompleted(tray->Data().Name, tier);
  }
  Save();
  Log::Info("All difficulties unlocked for all trays");
}

void MacroSaveManager::DebugLockAllDifficulties() {
  _currentMacroData = {};
  Save();
  Log::Info("All difficulties locked (macro save reset)");
}

void MacroSaveManager::HandleAwake() {
  Load();
  Owner().KeepAcrossScenes();
}

// Once every lasting object is there, so that a failure to write the wins down is told.
void MacroSaveManager::Start() {
  const std::filesystem::path finished = SaveManager::FinishedRunPath();
  std::vector<TrayDifficultyCompletion> wins;
  RecordFile::Read(finished, "Error loading a finished run: ", [&wins](const std::string& text) {
    wins = SaveData::FromJson(text).UnrecordedWins;
  });
  Adopt(wins);
  // If Adopt could not save, the wins are still waiting and the file stays for the next start.
  if (_unrecorded.empty()) RecordFile::Delete(finished);
}

void MacroSaveManager::Update() {
  // Each exchange clears its flag, so a request runs once. Reset comes first: with both flags set
  // in one frame, everything ends up unlocked.
  if (std::exchange(resetAllProgress, false)) DeleteMacroSave();
  if (std::exchange(unlockAllDifficulties, false)) DebugUnlockAllDifficulties();
  if (std::exchange(markAsCompleted, false)) {
    DebugMarkCompleted(debugTrayName, debugDifficulty);
    Save();
  }
}

void MacroSaveManager::DebugMarkCompleted(std::string_view trayName, DifficultyTier difficulty) {
  _currentMacroData.MarkCompleted(trayName, difficulty);
  Log::Info("Marked {} - {} as completed", trayName, NameOf(difficulty));
}

}  // namespace odds
