// The folder that a player's saved games live in. One process at a time plays on it: two copies of the game
// that both wrote to it would each undo what the other saved.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace odds {

// Where a program keeps its players' data: NAME in $XDG_DATA_HOME, or in ~/.local/share when that is unset,
// empty or no absolute path. Throws a std::runtime_error when there is no home to tell.
std::filesystem::path DataFolderFor(std::string_view name);

// Holds a data folder for as long as it lives, or until the process ends in whatever way. It makes the folder
// if need be, and first sees that the game can read and write there; the drafts of the files that the holder
// writes there, which writers that died left, go.
// Throws a std::runtime_error that a player can understand when the folder cannot be used, or is held already.
class DataFolderHold {
 public:
  DataFolderHold(const std::filesystem::path& folder, std::span<const std::string_view> files);
  ~DataFolderHold();
  DataFolderHold(const DataFolderHold&) = delete;
  DataFolderHold& operator=(const DataFolderHold&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace odds
