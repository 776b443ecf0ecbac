// An install that lacks some of its pictures still plays: what is missing draws nothing, and is named once.
#include <unistd.h>

#include <set>

#include "engine/draw/DrawList.h"
#include "engine/draw/Label.h"
#include "match/EndRound.h"
#include "support/GameTest.h"

namespace odds {
namespace {

namespace fs = std::filesystem;

// The built assets, linked file by file, but for those named.
fs::path AssetsWithout(const std::set<std::string>& missing) {
  const fs::path copy = fs::path(testing::TempDir()) / fmt::format("assets-{}", getpid());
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

}  // namespace
}  // namespace odds
