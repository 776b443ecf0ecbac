/*
 * Checks that sound and haptic choices act at once, outlast a relaunch and can be read from a file
 * edited by hand or full of junk. SettingsTest goes through the pause and settings pages on both
 * platforms and reads the volumes, haptics and sounds that reached the host. SettingsFileTest puts
 * its own text into the preferences file between two launches and watches the warnings and the
 * file that is left.
 */
#include <cmath>

#include "engine/platform/Files.h"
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

  // The distance is in world units, measured from the slider's own point. Eight units either way
  // is enough to reach the end of the slider.
  void Slide(const char* slider, float by) { game->Drag(slider, game->PointOn(slider) + Vec2(by, 0)); }
};
INSTANTIATE_TEST_SUITE_P(On, SettingsTest, testing::Bool(), PlatformName);

TEST_P(SettingsTest, ChoicesActAtOnceAndHoldFromTheNextTitleScreenOn) {
  StartRun();
  // Host volumes are in decibels. A setting of 0.4 gives 20 * log10(0.4) = -7.96, a full slider
  // gives 0, and an empty one gives minus infinity.
  EXPECT_NEAR(game->Host().Volumes.at(kMusicVolume), -7.96, 0.01);
  Press("MenuButton");
  Press("SettingsButton");
  // Haptics must have been felt before they are turned off, or the empty list at the end would
  // prove nothing.
  EXPECT_FALSE(game->Host().Haptics.empty());

  Slide("MusicSlider", -8);
  Slide("EffectsSlider", 8);
  Press("HapticsToggle");
  EXPECT_EQ(game->Host().Volumes.at(kMusicVolume), -INFINITY);
  EXPECT_EQ(game->Host().Volumes.at(kEffectsVolume), 0);
  game->Host().Haptics.clear();
  Press("SettingsScreen/BackButton");

  // The host's volumes are wiped between the two launches, so the values read next can only come
  // from the stored settings.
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
  // Presses a tile and tells whether anything reached the field. Once a press gets through, the
  // field stays filled, so the blocked pages have to be tried before Resume.
  const auto poke = [&] {
    game->PointerDown(tile.Position());
    game->PointerUp();
    return !Match().field->IsEmpty();
  };
  // Going back from the settings lands on the pause page, which must still block the pointer.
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
  // Two buttons were pressed since the counts were taken, so there are two more clicks, while an
  // unchanged song count shows that the new scene did not start the music again.
  EXPECT_EQ(game->Host().TimesPlayed("Sounds/Button"), clicks + 2);
}

class SettingsFileTest : public GameTest {
 protected:
  // Launches the game on a settings file with this text.
  void LaunchOn(const std::string& text) {
    // The first launch is needed for its data folder. The text is then written inside Relaunch,
    // before the second game reads its settings.
    Launch();
    game->Relaunch([&] { Files::Replace(game->DataFolder() / "preferences.txt", text); });
  }
  static bool IsSetAside() { return Files::Exists(Files::DataPath("preferences.txt.damaged")); }
};

// As a person might write it in an editor: a byte-order mark, old line endings and room around the names.
TEST_F(SettingsFileTest, AFileWrittenByHandMeansWhatItSays) {
  // A lone carriage return ends a line here, and the tabs and spaces around names and values are
  // dropped.
  LaunchOn("\xEF\xBB\xBF MusicVolume = 0 \r\tEffectsVolume\t=\t1\r");
  EXPECT_EQ(game->Host().Volumes.at(kMusicVolume), -INFINITY);
  EXPECT_EQ(game->Host().Volumes.at(kEffectsVolume), 0);
  EXPECT_FALSE(IsSetAside());
}

// Megabytes of junk cost one warning, once: the file is set aside, and the next launch finds none.
TEST_F(SettingsFileTest, JunkInTheFileIsSetAsideWithOneWarning) {
  // One good line followed by junk up to 10 << 20 bytes, which is ten mebibytes; the shift binds
  // more tightly than the comparison.
  std::string junk = "MusicVolume=0\n";
  while (junk.size() < 10 << 20) junk += "junk\n";
  // Captures across both launches, so a count that is still 1 after the second means that it added
  // no warning.
  const Log::Capture warnings(Log::Severity::Warning);
  LaunchOn(junk);
  EXPECT_TRUE(game->CanReach("PlayButton"));
  EXPECT_EQ(warnings.Count("settings"), 1);
  EXPECT_TRUE(IsSetAside());
  game->Relaunch();
  EXPECT_EQ(warnings.Count("settings"), 1);
}

// What can be read is kept, in a file that the next launch reads without a word.
TEST_F(SettingsFileTest, AFileThatIsMostlyJunkKeepsWhatCanBeRead) {
  const Log::Capture warnings(Log::Severity::Warning);
  // The second line has a colon where an equals sign belongs and the third is two stray bytes,
  // which makes two unreadable lines out of three.
  LaunchOn("MusicVolume=0\nMusic Volume: 1\n\xff\xfe\n");
  EXPECT_TRUE(warnings.Contains("2 of the 3 lines of the settings"));
  EXPECT_TRUE(IsSetAside());
  game->Relaunch([&] { game->Host().Volumes.clear(); });
  EXPECT_EQ(game->Host().Volumes.at(kMusicVolume), -INFINITY);
  // The new file holds only the line that could be read, so the relaunch has nothing to warn
  // about.
  EXPECT_EQ(Files::Read(Files::DataPath("preferences.txt")), "MusicVolume=0\n");
  EXPECT_EQ(warnings.Count("settings"), 1);
}

}  // namespace

}  // namespace odds
