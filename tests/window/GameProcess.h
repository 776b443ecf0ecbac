// The game's own executable, running in a window on the current display. It is worked with xdotool and
// watched through its log. Whatever goes wrong throws.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace odds {

class GameProcess {
 public:
  static std::filesystem::path DataFolderIn(const std::filesystem::path& home) {
    return home / "odds-and-words";
  }

  explicit GameProcess(const std::filesystem::path& home);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t Id() const { return _id; }
  std::string Log() const;

  // The xdotool commands for a click at a point given as a share of the window, from its top left.
  std::string ClickAt(Vec2 share) const;
  // Repeats the xdotool commands until the log goes on to the text. Nothing tells when the game is ready for
  // them, so they have to be harmless when they come too early or once too often.
  void RepeatUntilLogged(const std::string& commands, std::string_view text);
  // Until the game is stopped by a signal, as a tripwire can have the kernel do; then it waits to be resumed.
  void RepeatUntilStopped(const std::string& commands);
  void Resume() const;
  // These two return the status as waitpid gives it.
  int RepeatUntilEnded(const std::string& commands);
  int Close();

 private:
  void RepeatUntil(const std::string& commands, std::string_view what, const std::function<bool()>& isDone);
  bool HasEnded();
  bool IsStopped();

  std::filesystem::path _logFile;
  size_t _logRead = 0;
  pid_t _id = 0;
  bool _hasEnded = false;
  int _status = 0;
  unsigned long _window = 0;
  Vec2 _size{};
};

}  // namespace odds
