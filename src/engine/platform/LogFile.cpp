#include "engine/platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace odds {
namespace {

// A file of the log's own, never what a link points at, and never a pipe, which might wait for ever.
int OpenRegular(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    Log::Warning("The log cannot be written to {}: {}; the game goes on without it", path.string(),
                 std::strerror(errno));
    return -1;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || ftruncate(descriptor, 0) != 0) {
    close(descriptor);
    Log::Warning("The log cannot be written to {}: it is not a regular file; the game goes on without it",
                 path.string());
    return -1;
  }
  return descriptor;
}

}  // namespace

LogFile::LogFile(std::filesystem::path folder)
    : _folder(std::move(folder)), _sink(std::bind_front(&LogFile::Append, this)) {
  BeginAnew();
}

LogFile::~LogFile() {
  if (_descriptor >= 0) close(_descriptor);
}

void LogFile::BeginAnew() {
  if (_descriptor >= 0) close(std::exchange(_descriptor, -1));
  _size = 0;
  const std::filesystem::path path = _folder / "log.txt";
  std::error_code ignored;
  std::filesystem::rename(path, _folder / "log.old.txt", ignored);
  _descriptor = OpenRegular(path);
}

void LogFile::Append(Log::Severity severity, std::string_view line) {
  const std::string text = fmt::format("{}{}\n", Log::PrefixOf(severity), line);
  if (_size + text.size() > kLargestSize) BeginAnew();
  if (_descriptor < 0) return;
  _size += text.size();
  // Written at once: the last lines before a crash are the ones that matter.
  for (std::string_view left = text; !left.empty();) {
    const ssize_t count = write(_descriptor, left.data(), left.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    left.remove_prefix(static_cast<size_t>(count));
  }
}

}  // namespace odds
