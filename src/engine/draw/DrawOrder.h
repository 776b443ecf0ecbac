// Walks the scene and lists its running renderers back to front.
#pragma once

#include <vector>

namespace odds {

class Renderer;

struct Drawn {
  Renderer* What;
  float Opacity;
};

std::vector<Drawn> DrawOrder();

}  // namespace odds
