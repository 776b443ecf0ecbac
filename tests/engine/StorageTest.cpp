/*
 * Checks on real files, in a scratch folder, how texts are replaced, how preferences are read and
 * saved, and how the log stays within bounds. `Files::Replace` drafts the text beside the target
 * and then renames it, calling the hook `Files::AfterReplaceStep` on the way. Tests set that hook
 * to die, to throw or to look at the folder in the middle of a write. Preferences and the log are
 * tested by planting odd content or odd kinds of file and then reading what is left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/System.h"
#include "support/ScratchFolder.h"

namespace odds {
namespace {

namespace fs = std::filesystem;
using Files::ReplaceStep;

class StorageTest : public testing::Test {
 protected:
  // The hook is shared by the whole process and may hold references to a finished test's
  // variables, so it must not last into the next test.
  ~StorageTest() override { Files::AfterReplaceStep = {}; }

  void ReplaceAndDieAt(ReplaceStep fatal) {
    Files::AfterReplaceStep = [fatal](ReplaceStep step) {
      // Ends the process on the spot, with no destructors and no flushing, much as a crash would.
      // It must therefore run only inside `EXPECT_EXIT`.
      if (step == fatal) std::_Exit(9);
    };
    Files::Replace(file, "the new and longer text");
  }

  // Where the next write of `file` drafts: this process numbers its drafts one after another.
  fs::path NextDraft() const {
    const fs::path probe = folder / "probe";
    long count = 0;
    Files::AfterReplaceStep = [&](ReplaceStep step) {
      // The draft has its own name only until the rename, so the folder is read right after the
      // draft is opened. Names of another form leave `count` as it was, and `%*d` skips the
      // process number.
      if (step != ReplaceStep::Opened) return;
      for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        std::sscanf(entry.path().filename().c_str(), "probe.%*d.%ld.tmp", &count);
    };
    Files::Replace(probe, "");
    // The hook holds a reference to `count`, so it must be gone before this function returns.
    Files::AfterReplaceStep = {};
    fs::remove(probe);
    EXPECT_GT(count, 0) << "No draft of the probe was seen";
    // If the probe was drafted as number 7, the file's next draft is number 8. This holds only
    // while nothing else is replaced in between.
    return fs::path(file) += fmt::format(".{}.{}.tmp", getpid(), count + 1);
  }

  const ScratchFolder scratch{"storage"};
  // Refers into `scratch`, and `file` is built from it, so these three must stay in this order.
  const fs::path& folder = scratch.Path();
  const fs::path file = folder / "file.txt";
};

TEST_F(StorageTest, DyingAtAnyStepLeavesTheOldTextOrTheNew) {
  for (const auto step :
       {ReplaceStep::Opened, ReplaceStep::Written, ReplaceStep::Synced, ReplaceStep::Renamed}) {
    Files::Replace(file, "old");  // over whatever the last death left behind
    // The death happens in a child process, so the hook that it sets does not reach this one.
    EXPECT_EXIT(ReplaceAndDieAt(step), testing::ExitedWithCode(9), "");
    // The rename is the turning point: before it the target has not been touched, and after it the
    // new text is complete.
    EXPECT_EQ(Files::Read(file), step == ReplaceStep::Renamed ? "the new and longer text" : "old");
  }
}

TEST_F(StorageTest, AFullDiskIsReportedAndKeepsTheOldText) {
  Files::Replace(file, "old");
  Files::AfterReplaceStep = [](ReplaceStep step) {
    // Thrown just after the draft is opened, in place of a write that finds no room.
    if (step == ReplaceStep::Opened) throw std::system_error(ENOSPC, std::generic_category(), "write");
  };
  EXPECT_THROW(Files::Replace(file, "new"), std::runtime_error);
  EXPECT_EQ(Files::Read(file), "old");
  // Only file.txt is left, so the failed draft was cleared away.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(StorageTest, AFolderThatCannotBeSyncedStillGetsTheNewText) {
  const Log::Capture log;
  Files::AfterReplaceStep = [](ReplaceStep step) {
    // By now the new text is in place, so this failure must come back as an outcome and a warning,
    // not as an exception.
    if (step == ReplaceStep::Renamed) throw std::system_error(EIO, std::generic_category(), "sync");
  };
  EXPECT_EQ(Files::Replace(file, "new"), Files::Outcome::NotSynced);
  EXPECT_EQ(Files::Read(file), "new");
  EXPECT_TRUE(log.Contains("a power cut could still undo it"));
  EXPECT_THAT(log.Errors, testing::IsEmpty());
  Files::AfterReplaceStep = {};
  EXPECT_EQ(Files::Replace(file, "newer"), Files::Outcome::Done);
}

// Whatever was left under the name that the next draft takes, as by an earlier process under the same number,
// the text goes into a new file of the game's own and nowhere else, and nothing there stands in the way.
TEST_F(StorageTest, TheDraftIsNeverWrittenThroughWhatWasLeftInItsPlace) {
  const fs::path elsewhere = folder / "elsewhere.txt";
  // The plants below hold this by reference, and each pass sets it before calling one.
  fs::path draft;
  const auto textOf = [](const fs::path& path) { return Files::Exists(path) ? Files::Read(path) : "missing"; };
  const std::pair<const char*, std::function<void()>> plants[] = {
      {"a link", [&] { fs::create_symlink(elsewhere, draft); }},
      {"a link to nothing", [&] { fs::create_symlink(folder / "nothing", draft); }},
      {"a second name of another file", [&] { fs::create_hard_link(elsewhere, draft); }},
      {"an old draft", [&] { std::ofstream(draft) << "stale, and longer than the new text"; }},
      {"a folder", [&] { fs::create_directories(draft / "inside"); }},
  };
  for (const auto& [plant, make] : plants) {
    SCOPED_TRACE(plant);
    // Must come before `NextDraft`, since this write uses up a draft number too. The other way
    // round, the plant would stand under a number already used.
    Files::Replace(elsewhere, "theirs");
    draft = NextDraft();
    make();
    EXPECT_NO_THROW(Files::Replace(file, "ours"));
    EXPECT_EQ(textOf(file), "ours");
    // Takes the next number, so it shows that meeting the plant did not upset later writes.
    EXPECT_NO_THROW(Files::Replace(file, "ours again"));
    EXPECT_EQ(textOf(elsewhere), "theirs");
    EXPECT_EQ(textOf(file), "ours again");
    // `symlink_status` does not follow links, so a link that had been renamed into place would be
    // caught here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_FALSE(fs::exists(folder / "nothing"));
    // The three are the file, elsewhere.txt and the plant. A stray draft would make a fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3)
        << "Only the plant is left beside the files";
    for (const fs::path& left : {file, draft, folder / "nothing"}) fs::remove_all(left);
  }
}

// Only regular files of a sane size are read: a pipe or a device would block start-up or never end.
TEST_F(StorageTest, WhatIsNoRegularFileIsUnreadableAtOnce) {
  // For the huge file, the comma first creates it empty and then passes on its path, and it is
  // stretched to one byte over the limit.
  const std::pair<const char*, std::function<void()>> oddities[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a huge file", [&] { fs::resize_file((Files::Replace(file, ""), file), Files::kLargestRead + 1); }},
  };
  for (const auto& [oddity, make] : oddities) {
    SCOPED_TRACE(oddity);
    make();
    EXPECT_THROW(Files::Read(file), std::runtime_error);
    // Preferences that meet such a thing move it aside under a ".damaged" name and start from the
    // defaults.
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("Haptics", 1), 1);
    // Does not follow links, so a link to the device still standing here would count as present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    fs::remove_all(folder / "file.txt.damaged");
  }
}

TEST_F(StorageTest, PreferencesSurviveAFailedSaveAndARestart) {
  const Log::Capture log;
  Preferences preferences(file);
  preferences.SetInt("Haptics", 0);
  preferences.SetFloat("Music", 0.35f);
  // Fails the save at the first step it reaches. `Save` logs this instead of throwing and keeps
  // the values, so the second call can still write them.
  Files::AfterReplaceStep = [](ReplaceStep) { throw std::runtime_error("no room"); };
  preferences.Save();
  EXPECT_EQ(log.Errors.size(), 1u);
  Files::AfterReplaceStep = {};
  preferences.Save();

  const Preferences restarted(file);
  EXPECT_EQ(restarted.GetInt("Haptics", 1), 0);
  EXPECT_EQ(restarted.GetFloat("Music", 1), 0.35f);
  // This was not set, so the fallback comes back.
  EXPECT_EQ(restarted.GetFloat("Effects", 0.4f), 0.4f);
}

// The file is the game's own: a line that makes no sense costs only itself, and lines are read as a person who
// wrote them would mean them.
TEST_F(StorageTest, OddLinesInThePreferencesAreSkipped) {
  // A `Music` of 0.4 is the fallback used below, and means that its line was skipped or is
  // missing.
  const struct {
    std::string Text;
    float Music;
  } cases[] = {
      {"Haptics=0\nMusic=0.2", 0.2f},
      {"Haptics=0\r\nMusic=0.2\r\n", 0.2f},
      {"Haptics=0\rMusic=0.2\r", 0.2f},
      {"\xEF\xBB\xBFHaptics=0\nMusic=0.2\n", 0.2f},
      {" Haptics = 0 \n\tMusic\t=\t0.2", 0.2f},
      {"\nHaptics=0\n\nMusic=0.2\n\n", 0.2f},
      {"Haptics=0\nMusic=\n", 0.4f},
      {"Haptics=0\nMusic=nan\n", 0.4f},
      {"Haptics=0\nMusic=1e300\n", 0.4f},
      {"Haptics=0\nMusic=1x\n", 0.4f},
      {"Haptics=0\nMusic=0.2\n=0.5\n", 0.2f},
      {"Haptics=0\n\xff\xfe", 0.4f},
  };
  for (const auto& [text, music] : cases) {
    SCOPED_TRACE(text);
    const Log::Capture warnings(Log::Severity::Warning);
    Files::Replace(file, text);
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("Haptics", 1), 0);
    EXPECT_EQ(preferences.GetFloat("Music", 0.4f), music);
    // No warning is due where everything could be read. The case ending in "=0.5" reads its
    // `Music` but still has one bad line.
    EXPECT_EQ(warnings.Lines.size(), music == 0.2f && !text.ends_with("=0.5\n") ? 0u : 1u);
    // One bad line in two is not yet most of them, so the file stays where it is.
    EXPECT_FALSE(Files::Exists(folder / "file.txt.damaged"));
  }
}

// One warning says how much was skipped. What could be read is kept, in a file written afresh.
TEST_F(StorageTest, PreferencesOfWhichMostLinesCannotBeReadAreSetAside) {
  std::string junk = "Haptics=0\n";
  while (junk.size() < 10 << 20) junk += "junk\n";
  // Blank lines are not counted, which is why "Music=nan" with an empty line after it is 1 of 1.
  // The oversized text is not read at all, so even its good first line is not kept.
  const struct {
    std::string Damage;
    std::string Warning;
    std::string Kept;
  } cases[] = {
      {"Music=\n", "1 of the 1 lines", ""},
      {"\xff\xfe", "1 of the 1 lines", ""},
      {"Music=nan\r\n\r\n", "1 of the 1 lines", ""},
      {"Haptics=0\n7\n=0.5\n", "2 of the 3 lines", "Haptics=0\n"},
      {junk, "is too large", ""},
  };
  for (const auto& [damage, warning, kept] : cases) {
    // Cut short, so a failure does not print ten megabytes of junk.
    SCOPED_TRACE(damage.substr(0, 20));
    const Log::Capture warnings(Log::Severity::Warning);
    Files::Replace(file, damage);
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetFloat("Music", 0.4f), 0.4f);
    EXPECT_EQ(warnings.Lines.size(), 2u) << "one for the damage, and one for setting the file aside";
    EXPECT_TRUE(warnings.Contains(warning));
    // The damaged text is kept byte for byte, for whoever wants to mend it.
    EXPECT_EQ(Files::Read(folder / "file.txt.damaged"), damage);
    // With nothing worth keeping there may be no file at all, which counts the same as an empty
    // one.
    EXPECT_EQ(Files::Exists(file) ? Files::Read(file) : "", kept);
    fs::remove(file);
  }
  Files::Replace(file, "\n\n");  // nothing to read, and nothing wrong
  EXPECT_EQ(Preferences(file).GetFloat("Music", 0.4f), 0.4f);
  EXPECT_EQ(Files::Read(file), "\n\n");
}

// A number set is written in the fewest digits that read back as it, and one that was read and left alone is
// written as it was.
TEST_F(StorageTest, PreferencesAreWrittenAsTheyWereGiven) {
  Files::Replace(file, "Effects = 0.50\nHaptics=1\nMusic=0.25\n");
  Preferences preferences(file);
  preferences.SetFloat("Music", 0.7f);
  preferences.SetFloat("Voices", 0.1f);
  preferences.SetInt("Haptics", 1);
  // 0.5 equals the 0.50 that was read, so the text keeps its two decimals. Only the spaces round
  // the equals sign go.
  preferences.SetFloat("Effects", 0.5f);
  preferences.Save();
  EXPECT_EQ(Files::Read(file), "Effects=0.50\nHaptics=1\nMusic=0.7\nVoices=0.1\n");
  // The short "0.7" must read back as exactly the same `float`.
  EXPECT_EQ(Preferences(file).GetFloat("Music", 0), 0.7f);
}

TEST_F(StorageTest, TheLogKeepsItsLatestLinesWithinBounds) {
  const LogFile log(folder);
  // Each line is a tenth of the limit or a little more, so 35 of them overflow the log at least
  // three times and lines must be dropped.
  for (int i = 0; i < 35; ++i) Log::Info("{}", std::string(LogFile::kLargestSize / 10, 'x'));
  Log::Warning("last");
  EXPECT_THAT(Files::Read(folder / "log.txt"), testing::EndsWith("Warning: last\n"));
  for (const char* name : {"log.txt", "log.old.txt"})
    EXPECT_LE(fs::file_size(folder / name), LogFile::kLargestSize);
}

// When the old log cannot be moved aside, whatever stands at log.txt is left alone, and nothing waits for it.
TEST_F(StorageTest, TheLogIsWrittenOnlyToARegularFile) {
  const fs::path path = folder / "log.txt";
  const fs::path elsewhere = folder / "elsewhere.txt";
  // A folder with something in it cannot be replaced by a rename, so moving the old log there
  // fails.
  fs::create_directories(folder / "log.old.txt" / "kept");
  const std::pair<const char*, std::function<void()>> oddities[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link", [&] { fs::create_symlink((Files::Replace(elsewhere, "theirs"), elsewhere), path); }},
      {"a folder", [&] { fs::create_directory(path); }},
  };
  for (const auto& [oddity, make] : oddities) {
    SCOPED_TRACE(oddity);
    make();
    // Noted without following links, to show afterwards that the same kind of thing still stands
    // there.
    const fs::file_type kind = fs::symlink_status(path).type();
    const Log::Capture warnings(Log::Severity::Warning);
    {
      // Opening a pipe for writing can wait for a reader, so a log that did not look first could
      // hang here.
      const LogFile log(folder);
      Log::Warning("on without it");
    }
    EXPECT_TRUE(warnings.Contains("the game goes on without it"));
    EXPECT_EQ(fs::symlink_status(path).type(), kind);
    fs::remove_all(path);
  }
  // Shows that the log did not write through the link.
  EXPECT_EQ(Files::Read(elsewhere), "theirs");
  // The way to log.old.txt is still blocked, but with nothing at log.txt a new regular file can be
  // made and written.
  const LogFile log(folder);
  Log::Warning("a regular file again");
  EXPECT_EQ(Files::Read(path), "Warning: a regular file again\n");
}

TEST(SystemTest, TheTimeStampHasSevenDecimalsAndAnOffset) {
  // Checks the form alone: ten characters of date, eight of time, seven decimals, and a signed
  // offset in hours and minutes.
  EXPECT_THAT(System::LocalTimeStamp(),
              testing::MatchesRegex("[-0-9]{10}T[:0-9]{8}\\.[0-9]{7}[-+][0-9]{2}:[0-9]{2}"));
}

}  // namespace
}  // namespace odds
