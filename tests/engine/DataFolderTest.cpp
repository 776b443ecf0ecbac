#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "support/ScratchFolder.h"

namespace odds {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::span<const std::string_view> kNoFiles;

class DataFolderTest : public testing::Test {
 protected:
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  const ScratchFolder scratch{"data-folder"};
  const fs::path& folder = scratch.Path();
};

// Sets a variable of the environment for as long as it lives; nullptr unsets it.
class Variable {
 public:
  Variable(const char* name, const char* value) : _name(name) {
    if (const char* was = std::getenv(name)) _was = was;
    if (value) setenv(name, value, 1);
    if (!value) unsetenv(name);
  }
  ~Variable() {
    if (_was) setenv(_name, _was->c_str(), 1);
    if (!_was) unsetenv(_name);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _was;
};

TEST_F(DataFolderTest, ItIsInTheDataHomeOnlyWhenThatIsAnAbsolutePath) {
  const struct {
    const char* DataHome;
    const char* Expected;
  } cases[] = {
      {"/elsewhere/data", "/elsewhere/data/game"},  {nullptr, "/home/player/.local/share/game"},
      {"", "/home/player/.local/share/game"},       {"data", "/home/player/.local/share/game"},
      {"./data", "/home/player/.local/share/game"},
  };
  const Variable home("HOME", "/home/player");
  for (const auto& [dataHome, expected] : cases) {
    SCOPED_TRACE(dataHome ? dataHome : "unset");
    const Variable variable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(DataFolderFor("game"), expected);
  }
}

TEST_F(DataFolderTest, OneHoldsItAtATimeAndADeadHolderLetsGo) {
  const fs::path place = folder / "new" / "game";
  std::optional<DataFolderHold> first(std::in_place, place, kNoFiles);
  EXPECT_TRUE(fs::is_directory(place));
  EXPECT_THAT(ErrorOf([&] { const DataFolderHold second(place, kNoFiles); }), HasSubstr("already running"));
  first.reset();
  EXPECT_EQ(ErrorOf([&] { const DataFolderHold second(place, kNoFiles); }), "");

  // A holder that dies lets go, however it dies.
  const pid_t holder = fork();
  if (holder == 0) {
    const DataFolderHold held(place, kNoFiles);
    std::_Exit(EXIT_SUCCESS);
  }
  ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
  EXPECT_EQ(ErrorOf([&] { const DataFolderHold again(place, kNoFiles); }), "");
}

TEST_F(DataFolderTest, AFileInItsPlaceStopsTheStartAndSaysSo) {
  Files::Replace(folder / "game", "");
  EXPECT_THAT(ErrorOf([&] { const DataFolderHold hold(folder / "game", kNoFiles); }),
              HasSubstr("something else is in the way"));
  EXPECT_THAT(ErrorOf([&] { const DataFolderHold hold(folder / "game" / "below", kNoFiles); }),
              HasSubstr("Cannot make a folder"));
}

// Whatever stands where the lock belongs is named, and the player is told what to do about it. A file there
// that the player may not open is named too, but not here: these tests may run as root, who opens anything.
// That case is in tests/window/start-up.sh, which starts the game as an ordinary user: as root, through
// setpriv, and where it cannot, it says that it skips the case.
TEST_F(DataFolderTest, WhatIsInTheWayOfTheLockIsNamed) {
  const fs::path lock = folder / ".lock";
  Files::Replace(folder / "file", "");
  const std::pair<const char*, std::function<void()>> plants[] = {
      {"a folder", [&] { fs::create_directories(lock / "inside"); }},
      {"a link", [&] { fs::create_symlink(folder / "file", lock); }},
      {"a link", [&] { fs::create_symlink(folder / "nothing", lock); }},
  };
  for (const auto& [plant, make] : plants) {
    SCOPED_TRACE(plant);
    make();
    EXPECT_EQ(
        ErrorOf([&] { const DataFolderHold hold(folder, kNoFiles); }),
        fmt::format("Cannot keep the saved games in {}: {} named .lock is in the way there. Move it away, and "
                    "start the game again.",
                    folder.string(), plant));
    fs::remove_all(lock);
  }
}

// A draft that no live writer can be making is no use to anyone: one of a writer that has gone, one under the
// starting process's own number, which an earlier process had, and one under the name that drafts once had.
// Another live process's draft is still being written, for all that the start can tell. The folder is the
// player's as well, and whatever else is in it stays, however like a draft its name.
TEST_F(DataFolderTest, HoldingItClearsOnlyTheDraftsOfItsOwnFilesThatWritersLeft) {
  const pid_t gone = fork();
  if (gone == 0) std::_Exit(EXIT_SUCCESS);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  constexpr std::string_view kFiles[] = {"gamesave.json", "preferences.txt"};
  const std::string cleared[] = {fmt::format("gamesave.json.{}.1.tmp", gone),
                                 fmt::format("gamesave.json.{}.1.tmp", getpid()), "gamesave.json.tmp",
                                 fmt::format("preferences.txt.{}.12.tmp", gone)};
  const std::string kept[] = {fmt::format("gamesave.json.{}.1.tmp", getppid()),
                              "gamesave.json",
                              "notes.tmp",
                              "backup.1.tmp",
                              "my-photo.tmp",
                              fmt::format("notes.{}.1.tmp", gone),
                              "old.gamesave.json.tmp",
                              "gamesave.jsonx.tmp",
                              "gamesave.json.x.1.tmp",
                              "gamesave.json.-5.1.tmp",
                              fmt::format("gamesave.json.{}.-1.tmp", gone),
                              fmt::format("gamesave.json.{}.tmp", gone),
                              "gamesave.json.99999999999.1.tmp",
                              "notes.tmp.txt"};
  for (const std::string& name : cleared) std::ofstream(folder / name) << "draft";
  for (const std::string& name : kept) std::ofstream(folder / name) << "theirs";
  fs::create_directory(folder / fmt::format("gamesave.json.{}.2.tmp", gone));
  fs::create_symlink(folder / "gamesave.json", folder / "preferences.txt.tmp");

  const Log::Capture log;
  const DataFolderHold hold(folder, kFiles);
  for (const std::string& name : cleared) {
    EXPECT_FALSE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(log.Contains("Removed " + name)) << name;
  }
  for (const std::string& name : kept) {
    EXPECT_TRUE(fs::exists(folder / name) && Files::Read(folder / name) == "theirs") << name;
  }
  EXPECT_TRUE(fs::is_directory(folder / fmt::format("gamesave.json.{}.2.tmp", gone)));
  EXPECT_TRUE(fs::is_symlink(folder / "preferences.txt.tmp"));
}

// Several processes that save one file at once: a reader always finds one of their texts whole, and no write
// fails for another's.
TEST_F(DataFolderTest, WritersAtOnceNeverMeetInEachOthersDrafts) {
  constexpr int kWriters = 6;
  constexpr int kWrites = 100;
  const fs::path file = folder / "preferences.txt";
  Files::Replace(file, "writer 0 write 0\n");
  std::vector<pid_t> writers;
  for (int writer = 1; writer <= kWriters; ++writer) {
    const pid_t id = fork();
    if (id == 0) {
      int failed = 0;
      for (int write = 0; write < kWrites; ++write) {
        try {
          Files::Replace(file, fmt::format("writer {} write {}\n", writer, write));
        } catch (const std::exception&) {
          ++failed;
        }
      }
      std::_Exit(std::min(failed, 100));
    }
    writers.push_back(id);
  }
  const std::regex whole("writer \\d write \\d+\n");
  int reads = 0;
  int badReads = 0;
  int failedWrites = 0;
  for (size_t running = writers.size(); running > 0;) {
    ++reads;
    try {
      badReads += !std::regex_match(Files::Read(file), whole);
    } catch (const std::exception&) {
      ++badReads;
    }
    for (pid_t& writer : writers) {
      int status = 0;
      if (writer == 0 || waitpid(writer, &status, WNOHANG) != writer) continue;
      failedWrites += WEXITSTATUS(status);
      writer = 0;
      --running;
    }
  }
  EXPECT_EQ(badReads, 0) << "in " << reads << " reads";
  EXPECT_EQ(failedWrites, 0) << "in " << kWriters * kWrites << " writes";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "Every draft went";
}

}  // namespace
}  // namespace odds
