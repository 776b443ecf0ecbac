// The game as a player gets it: its own process, a real window, and real mouse and key events. A headless game
// on the same data folder sets the stage beforehand, finds where the buttons are, and judges the save.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "run/SaveManager.h"
#include "run/Slot.h"
#include "support/GameTest.h"
#include "support/Seeds.h"
#include "window/GameProcess.h"

namespace odds {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Has the kernel stop or kill a process the moment that it does a certain thing to a file: no timer is that
// exact.
class Tripwire {
 public:
  Tripwire(pid_t victim, int signal) : _watcher(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    fcntl(_watcher, F_SETFL, O_ASYNC | O_NONBLOCK);
    fcntl(_watcher, F_SETOWN, victim);
    fcntl(_watcher, F_SETSIG, signal);
  }
  ~Tripwire() { close(_watcher); }
  Tripwire(const Tripwire&) = delete;
  Tripwire& operator=(const Tripwire&) = delete;

  void Lay(const fs::path& file, uint32_t event) const {
    ASSERT_GE(inotify_add_watch(_watcher, file.c_str(), event), 0) << file;
  }
  // The names in a watched folder that something happened to since the last call.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    alignas(inotify_event) char events[1 << 14];
    for (ssize_t size; (size = read(_watcher, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0) names.emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int _watcher;
};

class ExecutableTest : public GameTest {
 protected:
  ExecutableTest() { options.DataFolder = GameProcess::DataFolderIn(_home); }
  ~ExecutableTest() override { fs::remove_all(_home); }

  void Locate(const std::string& name, const Target& target) {
    game->Wait(2);
    const Vec2 share = Camera::WorldToScreen(game->PointOn(target)) / game->Settings().ScreenSize;
    _places[name] = {share.x, 1 - share.y};
  }
  void Locate(const std::string& name) { Locate(name, name); }

  void LocateTitleButtons() {
    game->Relaunch();
    Locate("PlayButton");
    game->Click("PlayButton");
    Locate("StartButton");
  }

  std::string Click(const std::string& name) const { return process->ClickAt(_places.at(name)); }

  void ContinueInWindow() {
    process.emplace(_home);
    process->RepeatUntilLogged(Click("PlayButton") + Click("StartButton"), "Loading existing save");
  }

  std::optional<GameProcess> process;

 private:
  fs::path _home = fs::temp_directory_path() / fmt::format("odds-and-words-home-{}", getpid());
  std::map<std::string, Vec2> _places;
};

// Every hand holds the same seven tiles, and one word wins.
void StackTheBag(SaveData& save) {
  for (const char letter : std::string_view("quizwxv")) save.TileStates.push_back({letter, 1});
  for (WordLengthLevel& level : save.WordLengthLevels.values) level.level = 30;
}

TEST_F(ExecutableTest, PlaysAMatchQuitsAndContinues) {
  StartRun(StackTheBag);
  const std::string freshRun = Files::Read(SaveManager::SavePath());
  Locate("Cell", *Walker().NextSlot(LevelManager::Direction::Right));
  Walk();
  game->Type("quiz");
  Locate("Submit", Match().submitButton);
  Submit();
  Collect();
  Locate("NextRoundButton");
  LeaveShop();
  Files::Replace(SaveManager::SavePath(), freshRun);
  LocateTitleButtons();

  const std::string spell = "key BackSpace BackSpace BackSpace BackSpace q u i z ";
  ContinueInWindow();
  process->RepeatUntilLogged(Click("Cell") + spell + Click("Submit"), "Valid word submitted: quiz");
  process->RepeatUntilLogged("key Return", "Rolling shop");
  process->RepeatUntilLogged(Click("NextRoundButton"), "Game saved successfully");
  EXPECT_EQ(process->Close(), 0);
  EXPECT_THAT(process->Log(), Not(HasSubstr("Error: ")));
  const SaveData first = Saved();
  EXPECT_EQ(first.EndRoundData.BestWord, "quiz");

  ContinueInWindow();
  process->RepeatUntilLogged("key Up " + spell + "Return", "Valid word submitted: quiz");
  process->RepeatUntilLogged("key Return", "Rolling shop");
  process->RepeatUntilLogged(Click("NextRoundButton"), "Game saved successfully");
  EXPECT_EQ(process->Close(), 0);
  EXPECT_THAT(process->Log(), Not(HasSubstr("Error: ")));
  const SaveData second = Saved();
  const Vector2IntData token = second.Boards[0].PlayerCoordinates;
  EXPECT_EQ(token.x + token.y, 2);
  EXPECT_EQ(second.WordPlayedCount.ToDictionary().at("quiz"), 2);
  EXPECT_GT(second.Money, first.Money);
}

// Each seed kills the game at one of the four moments of a save. The game is stopped the moment that it makes
// its draft, and a tripwire for the moment is laid on the draft before it goes on.
TEST_F(ExecutableTest, KilledWhileSavingItLeavesARunThatLoads) {
  using enum Files::ReplaceStep;
  constexpr std::array kMoments{Opened, Written, Synced, Renamed};
  constexpr std::array<uint32_t, 4> kEvents{0, IN_MODIFY, IN_CLOSE_WRITE, IN_MOVE_SELF};
  const auto seeds = Seeds(kMoments.size());
  std::array<int, 4> aimed{};
  std::array<int, 4> reached{};
  int keptNew = 0;
  for (const int seed : seeds) {
    SCOPED_TRACE(fmt::format("ODDS_SEEDS={0}-{0}", seed));
    const size_t moment = seed % kMoments.size();
    ++aimed[moment];
    options.Seed = seed;
    fs::remove_all(options.DataFolder);
    // A step onto a Start cell leads straight back to the board, which saves.
    StartRun([seed](SaveData& save) {
      save.Money = seed;
      for (SlotData& cell : save.Boards[0].BoardSlots) {
        if (cell.Type != LevelManager::Type::LevelBoss) cell.Type = LevelManager::Type::Start;
      }
    });
    LocateTitleButtons();
    const fs::path save = SaveManager::SavePath();
    const std::string before = Files::Read(save);
    const fs::path oldDraft = fs::path(save) += ".tmp";
    std::ofstream(oldDraft) << "{\"left by a crash of an older game";
    // The player's own, which only look like drafts.
    const fs::path theirs[] = {options.DataFolder / "notes.tmp", options.DataFolder / "backup.1.tmp",
                               options.DataFolder / "photo.77.1.tmp"};
    for (const fs::path& file : theirs) std::ofstream(file) << "the player's";

    ContinueInWindow();
    const Tripwire pause(process->Id(), SIGSTOP);
    pause.Lay(options.DataFolder, IN_CREATE);
    const Tripwire wire(process->Id(), SIGKILL);
    wire.Lay(save, IN_MODIFY);
    fs::path draft;
    // Whatever else it makes meanwhile, it goes on at once.
    for (std::string prompt = "key Right Up"; true; prompt.clear()) {
      process->RepeatUntilStopped(prompt);
      for (const std::string& name : pause.Names()) {
        if (name.starts_with(save.filename().string() + '.')) draft = options.DataFolder / name;
      }
      if (!draft.empty()) break;
      process->Resume();
    }
    if (kMoments[moment] == Opened) kill(process->Id(), SIGKILL);
    if (kMoments[moment] != Opened) wire.Lay(draft, kEvents[moment]);
    process->Resume();
    const int status = process->RepeatUntilEnded("");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_THAT(process->Log(), testing::EndsWith("}\n")) << "It should have died between logging and saving";

    EXPECT_FALSE(Files::Exists(oldDraft)) << "The start clears a draft of the older game";
    for (const fs::path& file : theirs) EXPECT_TRUE(Files::Exists(file)) << "The start keeps " << file;

    // What is left on the disk tells how far the save got.
    const bool isDrafted = Files::Exists(draft);
    const std::string drafted = isDrafted ? Files::Read(draft) : "";
    const bool isInPlace = Files::Read(save) != before;
    switch (kMoments[moment]) {
      case Opened: reached[moment] += isDrafted && drafted.empty() && !isInPlace; break;
      case Written:
      case Synced: reached[moment] += isDrafted && drafted.ends_with("}") && !isInPlace; break;
      case Renamed: reached[moment] += !isDrafted && isInPlace; break;
    }

    QuitAndContinue();
    EXPECT_EQ(Game().Money, seed);
    EXPECT_TRUE(Walker().IsBoardInView());
    EXPECT_EQ(Walker().Distance() > 0, isInPlace);
    keptNew += Walker().Distance() > 0;
  }
  for (size_t moment = 0; moment < kMoments.size(); ++moment) {
    EXPECT_TRUE(aimed[moment] == 0 || reached[moment] > 0) << "No kill reached moment " << moment;
  }
  fmt::print("killed={} opened={} written={} synced={} renamed={} moved_on={}\n", seeds.size(), reached[0],
             reached[1], reached[2], reached[3], keptNew);
}

}  // namespace
}  // namespace odds
