// Moves the run between the live game and its file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "words/Singleton.h"

namespace odds {

struct SaveData;

class SaveManager : public Singleton<SaveManager> {
 public:
  // These need no manager, so the menu can use them too.
  static constexpr std::string_view kFileName = "gamesave.json";
  static constexpr std::string_view kFinishedRunName = "finished_run.json";
  static std::filesystem::path SavePath();
  static bool HasExistingSave();
  // A run's file is the one record of the wins that the progress file could not take yet: it is kept, and false
  // returned, until they are on disk.
  static bool DeleteSave();
  // Where the file of a run that is over waits until the progress file holds the wins that it carries. The
  // launch reads it for them, and its run is never continued.
  static std::filesystem::path FinishedRunPath();
  // Moves the run's file there, or deletes it if it cannot be moved.
  static void SetAsideFinishedRun();

  // Every write of a run adds the wins that are not yet on disk. Each says whether the file was written.
  // The autosave: brings the game's record up to date and writes it.
  bool SaveGame();
  bool SaveGame(SaveData& saveData);
  // A file that cannot be read or played is moved aside.
  std::optional<SaveData> LoadGame();
  void LoadTiles(const SaveData& saveData);
};

}  // namespace odds
