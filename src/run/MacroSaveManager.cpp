#include "run/MacroSaveManager.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "items/TrayDB.h"
#include "menus/TraySelector.h"
#include "run/RecordFile.h"

namespace odds {

void MacroSaveManager::Load() {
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
  return true;
}

bool MacroSaveManager::MarkCompleted(std::string_view trayName, DifficultyTier difficulty) {
  Hold(trayName, difficulty);
  const bool saved = Save();
  UpdateMarkCompleted(trayName, difficulty);
  return saved;
}

bool MacroSaveManager::RecordUnrecorded() { return _unrecorded.empty() || Save(); }

void MacroSaveManager::Adopt(const std::vector<TrayDifficultyCompletion>& wins) {
  const size_t held = _unrecorded.size();
  for (const TrayDifficultyCompletion& win : wins) {
    if (win.Completed && !HasCompleted(win.TrayName, win.Difficulty)) Hold(win.TrayName, win.Difficulty);
  }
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
  Save();
  Log::Info("Macro save reset to default state");
}

void MacroSaveManager::DebugUnlockAllDifficulties() {
  for (const auto& tray : TrayDB::Instance().Trays) {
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

void MacroSaveManager::Update() {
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
