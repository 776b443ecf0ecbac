// What is remembered across runs: which tiers were won on which tray, and so what is unlocked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "items/Difficulty.h"

namespace odds {

struct TrayDifficultyCompletion {
  std::string TrayName;
  DifficultyTier Difficulty = DifficultyTier::Novice;
  bool Completed = false;
};

// Both the progress file and a run's file hold completions.
void Members(TrayDifficultyCompletion& completion, auto&& member) {
  member("TrayName", completion.TrayName);
  member("Difficulty", completion.Difficulty);
  member("Completed", completion.Completed);
}

struct MacroSaveData {
  std::vector<TrayDifficultyCompletion> Completions;

  static constexpr std::string_view kFileName = "macro_progress.json";
  static std::filesystem::path SavePath();
  // Throws if the text is not such a record.
  static MacroSaveData FromJson(std::string_view text);
  std::string ToJson() const;

  bool HasCompleted(std::string_view trayName, DifficultyTier difficulty) const;
  bool IsDifficultyUnlocked(std::string_view trayName, DifficultyTier difficulty) const;
  void MarkCompleted(std::string_view trayName, DifficultyTier difficulty);
  bool IsTrayUnlocked(std::string_view trayName) const;
};

}  // namespace odds
