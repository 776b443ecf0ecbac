#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace odds {
namespace {

namespace fs = std::filesystem;

// Only the holder opens it, and only the lock on it counts: what it holds is nothing.
constexpr const char* kLockName = ".lock";

std::filesystem::path AbsoluteOrEmpty(const char* text) {
  if (!text) return {};
  fs::path path = text;
  return path.is_absolute() ? path : fs::path();
}

fs::path Home() {
  if (fs::path home = AbsoluteOrEmpty(std::getenv("HOME")); !home.empty()) return home;
  const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 1 << 14);
  passwd entry{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  if (fs::path home = AbsoluteOrEmpty(found ? found->pw_dir : nullptr); !home.empty()) return home;
  throw std::runtime_error("Cannot tell where to keep the saved games: there is no home folder");
}

std::string CauseOf(int error) {
  const std::string_view cause =
      Files::Describe(Files::FaultOf(std::error_code(error, std::generic_category())));
  return cause.empty() ? std::generic_category().message(error) : std::string(cause);
}

[[noreturn]] void Refuse(const fs::path& folder, int error) {
  throw std::runtime_error(
      fmt::format("Cannot keep the saved games in {}: {}.", folder.string(), CauseOf(error)));
}

// The lock cannot be opened. What stands in its place is named, and what to do about it: the player may write
// in the folder, and so can move it away. Only the file's name is given, as a message box shows it all on one
// line.
[[noreturn]] void RefuseLock(const fs::path& folder, int error) {
  struct stat status {};
  if (lstat((folder / kLockName).c_str(), &status) != 0) Refuse(folder, error);
  std::string what;
  if (S_ISDIR(status.st_mode)) {
    what = fmt::format("a folder named {} is in the way there", kLockName);
  } else if (S_ISLNK(status.st_mode)) {
    what = fmt::format("a link named {} is in the way there", kLockName);
  } else if (!S_ISREG(status.st_mode)) {
    what = fmt::format("something named {} that is no file is in the way there", kLockName);
  } else if (error == EACCES || error == EPERM) {
    what = fmt::format("the game may not open the file {} there", kLockName);
  } else {
    Refuse(folder, error);
  }
  throw std::runtime_error(fmt::format(
      "Cannot keep the saved games in {}: {}. Move it away, and start the game again.", folder.string(), what));
}

// Each folder that is missing on the way is made for the player alone.
void MakeFolder(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    const int error = errno;
    throw std::runtime_error(
        fmt::format("Cannot make a folder for the saved games, {}: {}.", folder.string(), CauseOf(error)));
  }
}

}  // namespace

fs::path DataFolderFor(std::string_view name) {
  fs::path home = AbsoluteOrEmpty(std::getenv("XDG_DATA_HOME"));
  if (home.empty()) home = Home() / ".local" / "share";
  return home / name;
}

DataFolderHold::DataFolderHold(const fs::path& folder, std::span<const std::string_view> files) {
  MakeFolder(folder);
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) Refuse(folder, errno);
  if (!S_ISDIR(status.st_mode)) Refuse(folder, ENOTDIR);
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) Refuse(folder, errno);
  _descriptor = open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (_descriptor < 0) RefuseLock(folder, errno);
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      close(_descriptor);
      throw std::runtime_error(
          fmt::format("The game is already running with its saved games in {}.", folder.string()));
    }
    // A file system without locks still serves a player who runs one copy.
    Log::Warning("{} cannot be locked against a second copy of the game: {}", folder.string(),
                 std::generic_category().message(error));
  }
  Files::ClearDeadDrafts(folder, files);
}

DataFolderHold::~DataFolderHold() { close(_descriptor); }

}  // namespace odds
