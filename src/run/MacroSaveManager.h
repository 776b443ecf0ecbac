// Keeps the progress across runs: reads it once at the launch and writes it after every change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  bool Save();

  // Whether the completion is on disk now; in memory it is marked either way, and held among the unrecorded.
  bool MarkCompleted(std::string_view trayName, DifficultyTier difficulty);
  // The completions that are marked in memory but not yet on disk. Every run's file carries them.
  const std::vector<TrayDifficultyCompletion>& Unrecorded() const { return _unrecorded; }
  // Whether nothing is left unrecorded, after one more try to write what is.
  bool RecordUnrecorded();
  // Takes the wins that a run's file carries, and writes them down if they are new. Only the first entry of
  // each tray and tier counts, and only of those that the game has.
  void Adopt(const std::vector<TrayDifficultyCompletion>& wins);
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
  void Start() override;
  void Update() override;

 private:
  void DebugMarkCompleted(std::string_view trayName, DifficultyTier difficulty);

  void Hold(std::string_view trayName, DifficultyTier difficulty);

  MacroSaveData _currentMacroData;
  std::vector<TrayDifficultyCompletion> _unrecorded;
};

}  // namespace odds
