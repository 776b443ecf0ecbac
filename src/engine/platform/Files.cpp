#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <limits>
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

// The number that the text is, written in digits alone.
std::optional<long> DigitsOf(std::string_view text) {
  long number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || text.front() == '-' || error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

// Whether the name is a draft of the file that no live writer can be making: FILE.PROCESS.COUNT.tmp of a
// process that has ended, or of this one, which has written nothing in the folder yet, or FILE.tmp, as drafts
// were once all named. A live process's number is taken as its own, even when it has come round again after a
// restart and the draft is in truth an old one: the two cannot be told apart.
bool IsLeftOverDraft(std::string_view name, std::string_view file) {
  if (!name.starts_with(file) || !name.ends_with(kDraftEnd) || name.size() < file.size() + kDraftEnd.size())
    return false;
  const std::string_view numbers = name.substr(file.size(), name.size() - file.size() - kDraftEnd.size());
  if (numbers.empty()) return true;
  const size_t dot = numbers.find('.', 1);
  if (numbers.front() != '.' || dot == std::string_view::npos) return false;
  const std::optional<long> writer = DigitsOf(numbers.substr(1, dot - 1));
  if (!writer || *writer <= 0 || *writer > std::numeric_limits<pid_t>::max() ||
      !DigitsOf(numbers.substr(dot + 1)))
    return false;
  const auto process = static_cast<pid_t>(*writer);
  return process == getpid() || (kill(process, 0) != 0 && errno == ESRCH);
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

void ClearDeadDrafts(const fs::path& folder, std::span<const std::string_view> files) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const auto isLeftOver = [&name](std::string_view file) { return IsLeftOverDraft(name, file); };
    if (!std::ranges::any_of(files, isLeftOver) || !entry.is_regular_file(error) || entry.is_symlink(error))
      continue;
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
