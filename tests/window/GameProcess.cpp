/*
 * Runs the game as a child process in an X11 window, sends it input through xdotool and follows it
 * through its log file. The constructor returns once the window is found, and the later waits go
 * through RepeatUntil, which repeats the input until a condition holds. The system reports a
 * child's end only once, so HasEnded and IsStopped both record it in the same two fields.
 */
#include "window/GameProcess.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/platform/Files.h"

namespace odds {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 180s;
constexpr auto kFirstPause = 150ms;
constexpr auto kGlance = 10ms;

// Errors and the exit status are dropped: a failed command just returns little or no text, and the
// callers judge by what the game does and try again.
std::string Xdotool(const std::string& commands) {
  FILE* pipe = popen(("xdotool " + commands + " 2>/dev/null").c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run xdotool");
  std::string said;
  for (int c; (c = std::fgetc(pipe)) != EOF;) said += static_cast<char>(c);
  pclose(pipe);
  return said;
}

pid_t Spawn(const std::filesystem::path& home) {
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("Cannot start the game");
  if (id > 0) return id;
  // Ties the game's life to the test's, so that a test that dies leaves no game running. The
  // setting survives execl.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  setenv("XDG_DATA_HOME", home.c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  execl(ODDS_EXECUTABLE, ODDS_EXECUTABLE, nullptr);
  // Reached only if execl failed. Unlike exit, it neither flushes the buffers nor runs the exit
  // handlers that the fork copied from the test.
  _exit(EXIT_FAILURE);
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& home) : _logFile(DataFolderIn(home) / "log.txt") {
  // A log left by an earlier process in the same home could otherwise satisfy a wait at once.
  std::filesystem::remove(_logFile);
  _id = Spawn(home);
  RepeatUntil("", "the window", [this] {
    const std::string said = Xdotool("search --onlyvisible --name 'Odds & Words' getwindowgeometry --shell");
    // The two positions are skipped and do not count, so 3 means that the window, width and height
    // were all read.
    return std::sscanf(said.c_str(), "WINDOW=%lu X=%*d Y=%*d WIDTH=%f HEIGHT=%f", &_window, &_size.x,
                       &_size.y) == 3;
  });
  Xdotool(fmt::format("windowfocus --sync {}", _window));
}

GameProcess::~GameProcess() {
  if (HasEnded()) return;
  // This signal also ends a stopped process; the wait after it keeps the child from staying behind
  // as a zombie.
  kill(_id, SIGKILL);
  waitpid(_id, nullptr, 0);
}

std::string GameProcess::Log() const { return Files::Exists(_logFile) ? Files::Read(_logFile) : ""; }

// The share is measured from the top left: (0.5, 0.25) of a 1280 by 720 window is pixel (640,
// 180). The spaces at both ends let callers join commands directly.
std::string GameProcess::ClickAt(Vec2 share) const {
  const Vec2Int pixel = share * _size;
  return fmt::format(" mousemove --window {} {} {} click 1 ", _window, pixel.x, pixel.y);
}

void GameProcess::RepeatUntilLogged(const std::string& commands, std::string_view text) {
  const auto isLogged = [&] {
    // Searches from the end of the last match, so a line that has answered one wait cannot answer
    // the next: four characters found at 100 move the start to 104.
    const size_t place = Log().find(text, _logRead);
    if (place != std::string::npos) _logRead = place + text.size();
    return place != std::string::npos;
  };
  RepeatUntil(commands, text, isLogged);
}

void GameProcess::RepeatUntilStopped(const std::string& commands) {
  RepeatUntil(commands, "a stop", [this] { return IsStopped(); });
}

void GameProcess::Resume() const { kill(_id, SIGCONT); }

int GameProcess::RepeatUntilEnded(const std::string& commands) {
  RepeatUntil(commands, "the end", [this] { return HasEnded(); });
  return _status;
}

// SDL reports this signal as it does the window's close button, which needs a window manager.
int GameProcess::Close() {
  if (!HasEnded()) kill(_id, SIGTERM);
  return RepeatUntilEnded("");
}

// The game takes one press a frame. The pauses grow, so that presses do not pile up on a slow machine.
void GameProcess::RepeatUntil(const std::string& commands, std::string_view what,
                              const std::function<bool()>& isDone) {
  const Clock::time_point start = Clock::now();
  for (Clock::time_point due = start;; std::this_thread::sleep_for(kGlance)) {
    // Taken before the condition is tested, so the condition gets one last look after the game has
    // ended, and a line logged just before the exit still counts.
    const bool isHopeless = HasEnded() || Clock::now() > start + kPatience;
    if (isDone()) return;
    if (isHopeless) throw std::runtime_error(fmt::format("Waited in vain for {}. The log:\n{}", what, Log()));
    if (commands.empty() || Clock::now() < due) continue;
    Xdotool(commands);
    // The pause is 150 ms plus a quarter of the time waited so far: 650 ms after two seconds.
    due = Clock::now() + kFirstPause + (Clock::now() - start) / 4;
  }
}

bool GameProcess::HasEnded() {
  // Once the child has been collected, another waitpid would fail, so the answer is remembered.
  if (!_hasEnded) _hasEnded = waitpid(_id, &_status, WNOHANG) == _id;
  return _hasEnded;
}

bool GameProcess::IsStopped() {
  int status = 0;
  if (_hasEnded || waitpid(_id, &status, WNOHANG | WUNTRACED) != _id) return false;
  if (WIFSTOPPED(status)) return true;
  // This call may collect the child's end instead of a stop. It has to be stored, because HasEnded
  // could not obtain it again.
  _hasEnded = true;
  _status = status;
  return false;
}

}  // namespace odds
