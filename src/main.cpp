// The game, in a window.
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/sdl/WindowPlatform.h"
#include "engine/scene/World.h"
#include "scenes/Launch.h"
#include "words/WordValidator.h"

namespace odds {
namespace {

constexpr const char* kTitle = "Odds & Words";
constexpr const char* kProgramName = "odds-and-words";
constexpr bool kPhone = ODDS_PHONE;

bool HoldsAssets(const std::filesystem::path& folder) {
  for (const char* name : {"Sprites", "Sounds", "Fonts", "advanced-dictionary.txt", "dictionary.txt"}) {
    if (!Files::Exists(folder / name)) return false;
  }
  return true;
}

std::filesystem::path FindAssets() {
  const std::filesystem::path top = (WindowPlatform::ProgramFolder() / "..").lexically_normal();
  std::filesystem::path built = top / "assets";
  std::filesystem::path installed = top / "share" / kProgramName;
  if (HoldsAssets(built)) return built;
  if (HoldsAssets(installed)) return installed;
  throw std::runtime_error(fmt::format("The game's assets are missing: they belong in {} or {}", built.string(),
                                       installed.string()));
}

uint64_t FreshSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

void Play(const std::filesystem::path& dataFolder) {
  const std::filesystem::path assets = FindAssets();
  WindowPlatform platform({kTitle, assets, assets / "Sprites/Icon.png", kPhone});
  World world(platform, {assets, dataFolder, FreshSeed()});
  Launch(world, {kPhone, ODDS_COMMUNITY_URL});
  // A list that yields no word would start a game in which nothing can be played.
  if (!WordValidator::LoadWords().HasPlayableWords()) {
    throw std::runtime_error(
        fmt::format("The game's word list holds no words: {}", (assets / "advanced-dictionary.txt").string()));
  }
  platform.Run(world);
  world.Prefs().Save();
}

int Main() {
  // Unpacked pictures and sounds are large and brief: blocks this big go straight back to the system.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  const Log::Sink terminal([](Log::Severity severity,
                              std::string_view line) { std::cerr << Log::PrefixOf(severity) << line << '\n'; },
                           Log::Severity::Warning);
  // Held before anything is written there, the log included, and let go of after the last line.
  std::optional<DataFolderHold> hold;
  std::optional<LogFile> logFile;
  try {
    const std::filesystem::path dataFolder = DataFolderFor(kProgramName);
    hold.emplace(dataFolder, DataFiles());
    logFile.emplace(dataFolder);
    Play(dataFolder);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    WindowPlatform::ShowError(kTitle, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace odds

int main() { return odds::Main(); }
