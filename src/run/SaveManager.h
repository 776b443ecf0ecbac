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
  static std::filesystem::path SavePath();
  static bool HasExistingSave();
  // While the progress file lacks wins, they are held in memory, and every run's file that is written carries
  // them: the run's file may be the only copy that outlasts the game. So it is kept, and false returned, unless
  // they can be written down first.
  static bool DeleteSave();
  // Where the file of a run that is over waits until the progress file holds the wins that it carries. The
  // launch reads it for them, and its run is never continued.
  static std::filesystem::path FinishedRunPath();
  // Moves the run's file there. False if it is still in its place: what to do with it then depends on the end.
  static bool SetAsideFinishedRun();

  // Every write of a run adds the wins that are not yet on disk. Each says whether the file was written.
  // The autosave: brings the game's record up to date and writes it.
  bool SaveGame();
  bool SaveGame(SaveData& saveData);
  // A file that cannot be read or played is moved aside.
  std::optional<SaveData> LoadGame();
  void LoadTiles(const SaveData& saveData);
};

}  // namespace odds
