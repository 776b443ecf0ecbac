// The felt and the tooltip with no game on them, for testing one component at a time.
#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "presentation/PlatformManager.h"
#include "presentation/ScreenOverlay.h"
#include "scenes/GameScene.h"
#include "scenes/Kit.h"

namespace odds {

class BareTable : public testing::Test {
 protected:
  explicit BareTable(bool phone = false) : Player({.Phone = phone}, Lay) {}

  // Builds onto a new object, whose components wake afterwards.
  template <class Builder>
  auto& Make(Builder build) {
    return Instantiate<std::remove_reference_t<std::invoke_result_t<Builder, Object&>>>(build);
  }

  Driver Player;

 private:
  static void Lay(World& world, const LaunchOptions& options) {
    world.SortingLayers.assign(std::begin(Layers::kAll), std::end(Layers::kAll));
    world.AddScene("Bare", [phone = options.Phone](Object& root) {
      using enum PlatformManager::Platform;
      root.AddChild("Platform").Add<PlatformManager>().CurrentPlatform = phone ? Mobile : Desktop;
      GameScene scene{.Root = root, .Phone = phone};
      BuildTable(scene);
      BuildTooltip(scene);
    });
    world.RequestScene("Bare");
  }
};

}  // namespace odds
