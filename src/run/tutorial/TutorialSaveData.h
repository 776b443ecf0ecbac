// Which tutorial tracks the player has finished. That its file exists at all means the tutorial has been begun.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "words/SerializableDictionary.h"

namespace odds {

struct TutorialSaveData {
  SerializableDictionary<std::string, bool> CompletedTutorials;

  static constexpr std::string_view kFileName = "tutorial_progress.json";
  static std::filesystem::path SavePath();
  static TutorialSaveData CreateDefault() { return {}; }

  // Throws when the text is no such record.
  static TutorialSaveData FromJson(std::string_view text);
  std::string ToJson() const;
};

}  // namespace odds
