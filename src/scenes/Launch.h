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

// The files that the game writes in its data folder, by name. Their drafts are the game's own.
std::span<const std::string_view> DataFiles();

}  // namespace odds
