// An empty headless world for the engine's own tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace odds {

class WorldTest : public testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1 / frameRate);
  }
  // Rounds to whole frames, so that a product just below a whole number does not lose a frame. At
  // 60 frames per second, 0.05 s is 3 steps.
  void Run(float seconds) { Step(static_cast<int>(std::lround(seconds * frameRate))); }

  float frameRate = 60;
  // Must stay declared before the world, which is constructed from it.
  HeadlessPlatform platform;
  World world{platform, {HeadlessPlatform::AssetFolder(), testing::TempDir() + "no-such-folder", 1}};
};

}  // namespace odds
