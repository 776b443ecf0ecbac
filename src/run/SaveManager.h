// Moves the run between the live game and its file.
#pragma once

#include <filesystem>
#include <optional>

#include "words/Singleton.h"

namespace odds {

struct SaveData;

class SaveManager : public Singleton<SaveManager> {
 public:
  // These three need no manager, so the menu can use them too.
  static std::filesystem::path SavePath();
  static bool HasExistingSave();
  // A run's file is the one record of the wins that the progress file could not take yet: it is kept, and false
  // returned, until they are on disk.
  static bool DeleteSave();

  // Every write of a run adds the wins that are not yet on disk.
  // The autosave: brings the game's record up to date and writes it.
  void SaveGame();
  void SaveGame(SaveData& saveData);
  // A file that cannot be read or played is moved aside.
  std::optional<SaveData> LoadGame();
  void LoadTiles(const SaveData& saveData);
};

}  // namespace odds
