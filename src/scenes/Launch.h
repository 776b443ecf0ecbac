// Sets a fresh world up as the game: its layers, its scenes and the managers that outlive them.
#pragma once

#include <string>

namespace odds {

class World;

struct LaunchOptions {
  bool Phone = false;
  std::string CommunityUrl;
};

// The title screen is there after the world's next step.
void Launch(World& world, const LaunchOptions& options);

}  // namespace odds
