#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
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

constexpr std::string_view kDraftEnd = ".tmp";
constexpr int kDraftNameTries = 100;

// The number in a draft's name before `end`, and where that number begins; nothing if it is no number.
std::optional<std::pair<long, size_t>> NumberBefore(std::string_view name, size_t end) {
  const size_t dot = name.rfind('.', end - 1);
  if (dot == std::string_view::npos || dot + 1 == end) return std::nullopt;
  long number = 0;
  const auto [stop, error] = std::from_chars(name.data() + dot + 1, name.data() + end, number);
  if (error != std::errc{} || stop != name.data() + end) return std::nullopt;
  return std::pair{number, dot};
}

// The process that wrote a draft, NAME.PROCESS.COUNT.tmp; nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (!name.ends_with(kDraftEnd)) return std::nullopt;
  const auto count = NumberBefore(name, name.size() - kDraftEnd.size());
  if (!count || count->second == 0) return std::nullopt;
  const auto writer = NumberBefore(name, count->second);
  if (!writer || writer->first <= 0 || writer->second == 0) return std::nullopt;
  return static_cast<pid_t>(writer->first);
}

// Whether no live writer can be making the draft of this name. A live process's number is taken as its own,
// even when it has come round again after a restart and the draft is in truth an old one: the two cannot be
// told apart. This process has written nothing in the folder yet, and nobody writes NAME.tmp any more, the
// name that drafts had before they were numbered.
bool IsLeftOver(std::string_view name) {
  if (!name.ends_with(kDraftEnd)) return false;
  const std::optional<pid_t> writer = WriterOf(name);
  return !writer || *writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH);
}

// A file made for one write alone. Unless it is put in place, it goes again, and only a writer that dies
// leaves it behind.
class Draft {
 public:
  // A name that is taken, by whatever, is passed over for the next.
  explicit Draft(const fs::path& path) {
    static std::atomic<unsigned long> drafts;
    for (int tries = 1;; ++tries) {
      _path = WithSuffix(path, fmt::format(".{}.{}{}", getpid(), ++drafts, kDraftEnd));
      try {
        _file.emplace(_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        return;
      } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::file_exists || tries == kDraftNameTries) throw;
      }
    }
  }
  ~Draft() {
    if (!_isInPlace) unlink(_path.c_str());
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  void Write(std::string_view text) {
    Reached(ReplaceStep::Opened);
    _file->WriteAll(text);
    Reached(ReplaceStep::Written);
    _file->Sync();
    Reached(ReplaceStep::Synced);
    _file.reset();
  }
  void PutInPlaceOf(const fs::path& path) {
    fs::rename(_path, path);
    _isInPlace = true;
  }

 private:
  fs::path _path;
  std::optional<OpenFile> _file;
  bool _isInPlace = false;
};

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
  fs::create_directories(FolderOf(path));
  {
    Draft draft(path);
    draft.Write(text);
    draft.PutInPlaceOf(path);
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

void ClearDeadDrafts(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!IsLeftOver(name) || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    if (unlink(entry.path().c_str()) == 0)
      Log::Info("Removed {}, a draft left by a writer that has gone", name);
  }
}

Fault FaultOf(const std::error_code& error) {
  const std::error_condition condition = error.default_error_condition();
  if (condition.category() != std::generic_category()) return Fault::Unknown;
  switch (condition.value()) {
    case ENOSPC:
    case EDQUOT: return Fault::Full;
    case EROFS: return Fault::ReadOnly;
    case EACCES:
    case EPERM: return Fault::NotAllowed;
    case EEXIST:
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY: return Fault::InTheWay;
    default: return Fault::Unknown;
  }
}

Fault FaultOf(const std::exception& failure) {
  const auto* system = dynamic_cast<const std::system_error*>(&failure);
  return system ? FaultOf(system->code()) : Fault::Unknown;
}

std::string_view Describe(Fault fault) {
  switch (fault) {
    case Fault::Full: return "the disk is full";
    case Fault::ReadOnly: return "the disk is read-only";
    case Fault::NotAllowed: return "the game may not write there";
    case Fault::InTheWay: return "something else is in the way";
    case Fault::Unknown: break;
  }
  return "";
}

void Delete(const fs::path& path) {
  if (fs::remove(path)) OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

void Move(const fs::path& from, const fs::path& to) {
  fs::rename(from, to);
  OpenFile(FolderOf(to), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path PlaceAside(const fs::path& path) { return WithSuffix(path, ".damaged"); }

void SetAside(const fs::path& path) {
  const fs::path aside = PlaceAside(path);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) {
    Log::Warning("{} is unreadable and could not be set aside: {}", path.string(), error.message());
  } else {
    Log::Warning("{} is unreadable; it is kept as {}", path.string(), aside.filename().string());
  }
}

}  // namespace odds::Files
