// An install that lacks some of its pictures still plays: what is missing draws nothing, and is named once.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <set>

#include "engine/draw/DrawList.h"
#include "engine/draw/Label.h"
#include "engine/platform/Resources.h"
#include "engine/platform/sdl/Png.h"
#include "match/EndRound.h"
#include "support/GameTest.h"

namespace odds {
namespace {

namespace fs = std::filesystem;

// The built assets, linked file by file, but for those named.
fs::path AssetsWithout(const std::set<std::string>& missing) {
  // A folder of each test's own: the pictures that the process has read are kept by their place.
  static int copies = 0;
  const fs::path copy = fs::path(testing::TempDir()) / fmt::format("assets-{}-{}", getpid(), ++copies);
  fs::remove_all(copy);
  const fs::path built = HeadlessPlatform::AssetFolder();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
    const fs::path name = fs::relative(entry.path(), built);
    if (entry.is_directory()) {
      fs::create_directories(copy / name);
    } else if (!missing.contains(name.string())) {
      fs::create_symlink(entry.path(), copy / name);
    }
  }
  return copy;
}

class MissingAssetsTest : public GameTest {
 protected:
  ~MissingAssetsTest() override { fs::remove_all(options.AssetFolder); }
};

TEST_F(MissingAssetsTest, MissingPicturesDrawNothingAndAreLoggedOnce) {
  const char* pictures[] = {"Persistents/Umbrella", "UI/Pill",         "Rewards/KnickKnackBox",
                            "Rewards/LetterBox",    "Rewards/PoolBox", "Table/EnvelopeBack",
                            "Table/EnvelopeFront"};
  std::set<std::string> files;
  for (const char* picture : pictures) files.insert(fmt::format("Sprites/{}.png", picture));
  options.AssetFolder = AssetsWithout(files);
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
  Walk();
  WinMatch();
  EXPECT_EQ(EndRound::Instance().TitleText->Text, "You Win!");
  DrawList list;
  World::Current().Draw(list);
  EXPECT_FALSE(list.Quads.empty());

  for (const char* picture : pictures) {
    const std::string error = fmt::format("There is no sprite named Sprites/{}", picture);
    EXPECT_EQ(std::ranges::count_if(log.Errors, [&](const std::string& line) { return line == error; }), 1)
        << picture;
    ExpectError(error);
  }
}

// A pipe would hold up the painter for ever, and a giant would take its time and memory and then cover the
// screen: each is a missing picture.
TEST_F(MissingAssetsTest, APipeOrAGiantInPlaceOfAPictureIsMissing) {
  const std::map<std::string, std::function<void(const fs::path&)>> plants = {
      {"UI/Pill", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"Table/EnvelopeBack",
       [](const fs::path& file) {
         Png::Save(Bitmap({Resources::kLargestPicture + 1, 1}), file);
       }},
      {"Table/EnvelopeFront",
       [](const fs::path& file) {
         Png::Save(Bitmap({1, Resources::kLargestPicture + 1}), file);
       }},
  };
  std::set<std::string> files;
  for (const auto& [picture, plant] : plants) files.insert(fmt::format("Sprites/{}.png", picture));
  options.AssetFolder = AssetsWithout(files);
  for (const auto& [picture, plant] : plants)
    plant(options.AssetFolder / fmt::format("Sprites/{}.png", picture));
  StartRun([](SaveData& save) { StandAt(save, 3, 3, 2); });
  Walk();
  WinMatch();
  game->Shot(options.AssetFolder / "shot.png");
  EXPECT_EQ(Png::Load(options.AssetFolder / "shot.png").Size(), Vec2Int(1920, 1080));
  for (const auto& [picture, plant] : plants)
    ExpectError(fmt::format("There is no sprite named Sprites/{}", picture));
}

}  // namespace
}  // namespace odds
