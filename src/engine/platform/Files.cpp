#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace odds::Files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(fs::path path, int flags)
      : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) Fail("open");
  }
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // A pipe, a device or a folder under the file's name would never end, or never begin.
  std::string ReadAll(size_t largest) const {
    if (std::cmp_greater(RegularSize(), largest)) Refuse("is too large");
    std::string text = ReadUpTo(largest + 1);
    if (text.size() > largest) Refuse("is too large");
    return text;
  }

  std::string ReadStart(size_t count) const {
    RegularSize();
    return ReadUpTo(count);
  }

  void WriteAll(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t count = write(_descriptor, text.data(), text.size());
      if (count > 0) text.remove_prefix(static_cast<size_t>(count));
      if (count < 0 && errno != EINTR) Fail("write");
    }
  }

  void Sync() const {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail("sync");
  }

 private:
  [[noreturn]] void Fail(std::string_view verb) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, _path.string()));
  }
  [[noreturn]] void Refuse(std::string_view fault) const {
    throw std::runtime_error(fmt::format("{} {}", _path.string(), fault));
  }

  off_t RegularSize() const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail("inspect");
    if (!S_ISREG(status.st_mode)) Refuse("is not a regular file");
    return status.st_size;
  }

  std::string ReadUpTo(size_t most) const {
    std::string text;
    char block[1 << 16];
    while (text.size() < most) {
      const ssize_t count = read(_descriptor, block, std::min(sizeof block, most - text.size()));
      if (count == 0) break;
      if (count > 0) text.append(block, static_cast<size_t>(count));
      if (count < 0 && errno != EINTR) Fail("read");
    }
    return text;
  }

  fs::path _path;
  int _descriptor;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

fs::path FolderOf(const fs::path& path) { return fs::absolute(path).parent_path(); }

void Reached(ReplaceStep step) {
  if (AfterReplaceStep) AfterReplaceStep(step);
}

// A draft left behind, or a link planted in its place, is removed rather than written through.
void WriteDraft(const fs::path& draft, std::string_view text) {
  unlink(draft.c_str());
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  Reached(ReplaceStep::Opened);
  file.WriteAll(text);
  Reached(ReplaceStep::Written);
  file.Sync();
  Reached(ReplaceStep::Synced);
}

}  // namespace

fs::path DataPath(std::string_view name) { return World::Current().Settings().DataFolder / name; }

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// Without O_NONBLOCK, opening a pipe would wait for a writer.
std::string Read(const fs::path& path, size_t largest) {
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(largest);
}

std::string ReadStart(const fs::path& path, size_t count) {
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadStart(count);
}

Outcome Replace(const fs::path& path, std::string_view text) {
  const fs::path draft = WithSuffix(path, ".tmp");
  fs::create_directories(FolderOf(path));
  try {
    WriteDraft(draft, text);
    fs::rename(draft, path);
  } catch (...) {
    unlink(draft.c_str());
    throw;
  }
  try {
    Reached(ReplaceStep::Renamed);
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
    return Outcome::Done;
  } catch (const std::exception& failure) {
    Log::Warning("{} is saved, but a power cut could still undo it: {}", path.string(), failure.what());
    return Outcome::NotSynced;
  }
}

void Delete(const fs::path& path) {
  if (fs::remove(path)) OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

void SetAside(const fs::path& path) {
  const fs::path aside = WithSuffix(path, ".damaged");
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) {
    Log::Warning("{} is unreadable and could not be set aside: {}", path.string(), error.message());
  } else {
    Log::Warning("{} is unreadable; it is kept as {}", path.string(), aside.filename().string());
  }
}

}  // namespace odds::Files
