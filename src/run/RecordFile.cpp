/*
 * Runs every file operation inside one guard that logs a thrown std::exception, so a caller of
 * Read or Write learns of trouble from the result alone.
 */
#include "run/RecordFile.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/platform/System.h"
#include "presentation/SaveNotice.h"

namespace odds::RecordFile {
namespace {

bool Guarded(std::string_view errorPrefix, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}{}\n{}", errorPrefix, failure.what(), System::StackTrace());
    return false;
  }
}

}  // namespace

bool Read(const std::filesystem::path& path, std::string_view errorPrefix,
          const std::function<void(const std::string&)>& take) {
  // Tested before the guard, so a file that was never written logs no error and nothing is moved
  // aside.
  if (!Files::Exists(path)) return false;
  if (Guarded(errorPrefix, [&] { take(Files::Read(path)); })) return true;
  Files::SetAside(path);
  return false;
}

Files::Outcome Write(const std::filesystem::path& path, std::string_view errorPrefix,
                     const std::function<std::string()>& make) {
  // Stays Failed if make throws or the replacing does, since only a finished Replace assigns it.
  Files::Outcome outcome = Files::Outcome::Failed;
  Guarded(errorPrefix, [&] {
    const std::string text = make();
    try {
      outcome = Files::Replace(path, text);
    } catch (const std::exception& failure) {
      SaveNotice::SaveFailed(Files::FaultOf(failure));
      // Passed on so that Guarded logs it too. A throw from make lies outside this inner try, so
      // it is logged without a notice about the disk.
      throw;
    }
  });
  return outcome;
}

void Delete(const std::filesystem::path& path) {
  Guarded("Error deleting file: ", [&] { Files::Delete(path); });
}

void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
  Guarded("Error moving file: ", [&] { Files::Move(from, to); });
}

}  // namespace odds::RecordFile
