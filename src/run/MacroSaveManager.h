// Keeps the progress across runs: reads it once at the launch and writes it after every change.
#pragma once

#include <string>
#include <string_view>

#include "run/MacroSaveData.h"
#include "words/Singleton.h"

namespace odds {

class MacroSaveManager : public Singleton<MacroSaveManager> {
 public:
  bool resetAllProgress = false;
  bool unlockAllDifficulties = false;
  bool markAsCompleted = false;
  std::string debugTrayName = "Starter";
  DifficultyTier debugDifficulty = DifficultyTier::Novice;

  MacroSaveData& CurrentMacroData() { return _currentMacroData; }
  void Load();
  // Whether the record is on disk now.
  bool Save() const;

  // Whether the completion is on disk now; in memory it is marked either way.
  bool MarkCompleted(std::string_view trayName, DifficultyTier difficulty);
  bool IsTrayUnlocked(std::string_view trayName) const { return _currentMacroData.IsTrayUnlocked(trayName); }
  bool HasCompleted(std::string_view trayName, DifficultyTier difficulty) const {
    return _currentMacroData.HasCompleted(trayName, difficulty);
  }
  void UpdateMarkCompleted(std::string_view trayName, DifficultyTier difficulty);
  void RefreshTrayUnlockStates();

  void DeleteMacroSave();
  void DebugUnlockAllDifficulties();
  void DebugLockAllDifficulties();

 protected:
  void HandleAwake() override;
  void Update() override;

 private:
  void DebugMarkCompleted(std::string_view trayName, DifficultyTier difficulty);

  MacroSaveData _currentMacroData;
};

}  // namespace odds
