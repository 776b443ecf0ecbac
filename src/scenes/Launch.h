// Sets a fresh world up as the game: its layers, its scenes and the managers that outlive them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace odds {

class World;

struct LaunchOptions {
  bool Phone = false;
  std::string CommunityUrl;
};

// The title screen is there after the world's next step.
void Launch(World& world, const LaunchOptions& options);

// The files that the game writes in its data folder through drafts, by name; each draft of one is the game's
// own. The log and the folder's lock are written in place, and a finished run's file and a damaged one are
// only renamed.
std::span<const std::string_view> DataFiles();

}  // namespace odds
