#include <cmath>

#include "presentation/ScreenOverlay.h"
#include "scenes/Theme.h"
#include "support/GameTest.h"

namespace odds {

namespace {

class SettingsTest : public BothPlatformsTest {
 protected:
  void Press(const std::string& button) {
    game->Click(button);
    game->Wait(1);
  }

  void Slide(const char* slider, float by) { game->Drag(slider, game->PointOn(slider) + Vec2(by, 0)); }
};
INSTANTIATE_TEST_SUITE_P(On, SettingsTest, testing::Bool(), PlatformName);

TEST_P(SettingsTest, ChoicesActAtOnceAndHoldFromTheNextTitleScreenOn) {
  StartRun();
  EXPECT_NEAR(game->Host().Volumes.at(kMusicVolume), -7.96, 0.01);
  Press("MenuButton");
  Press("SettingsButton");
  EXPECT_FALSE(game->Host().Haptics.empty());

  Slide("MusicSlider", -8);
  Slide("EffectsSlider", 8);
  Press("HapticsToggle");
  EXPECT_EQ(game->Host().Volumes.at(kMusicVolume), -INFINITY);
  EXPECT_EQ(game->Host().Volumes.at(kEffectsVolume), 0);
  game->Host().Haptics.clear();
  Press("SettingsScreen/BackButton");

  game->Relaunch([&] { game->Host().Volumes.clear(); });
  EXPECT_EQ(game->Host().Volumes.at(kMusicVolume), -INFINITY);
  EXPECT_EQ(game->Host().Volumes.at(kEffectsVolume), 0);
  QuitAndContinue();
  Press("MenuButton");
  EXPECT_THAT(game->Host().Haptics, testing::IsEmpty());
}

TEST_P(SettingsTest, ThePagesKeepThePointerOffTheGameUntilItResumes) {
  StartMatch();
  Tile& tile = *Match().tray->OrderedContents().front();
  const auto poke = [&] {
    game->PointerDown(tile.Position());
    game->PointerUp();
    return !Match().field->IsEmpty();
  };
  for (const char* button : {"MenuButton", "SettingsButton", "SettingsScreen/BackButton"}) {
    Press(button);
    EXPECT_FALSE(poke()) << button;
  }
  Press("ResumeButton");
  EXPECT_TRUE(poke());
}

TEST_P(SettingsTest, TheMusicPlaysOnAcrossScenesAndButtonsClick) {
  StartRun();
  const int songs = game->Host().TimesPlayed("Sounds/Music");
  const int clicks = game->Host().TimesPlayed("Sounds/Button");
  Press("MenuButton");
  Press("PauseScreen/MainMenuButton");
  EXPECT_EQ(Scene::Name(), "MainMenu");
  EXPECT_GE(songs, 1);
  EXPECT_EQ(game->Host().TimesPlayed("Sounds/Music"), songs);
  EXPECT_EQ(game->Host().TimesPlayed("Sounds/Button"), clicks + 2);
}

}  // namespace

}  // namespace odds
