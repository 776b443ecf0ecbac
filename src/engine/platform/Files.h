// Whole files in the player's data folder. Failures throw std::runtime_error.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace odds::Files {

std::filesystem::path DataPath(std::string_view name);
bool Exists(const std::filesystem::path& path);
// Only a regular file is read, and only up to this size or a smaller one that the caller knows to be enough:
// anything else in its place counts as unreadable. Nothing in its place can hold up the opening.
constexpr size_t kLargestRead = 32 << 20;
std::string Read(const std::filesystem::path& path, size_t largest = kLargestRead);
// Up to `count` bytes from the start of a regular file, under the same guard: enough to learn what it holds.
std::string ReadStart(const std::filesystem::path& path, size_t count);

// How a replacement ended. Replace itself throws rather than fail; the callers that guard it say Failed.
enum class Outcome {
  Failed,     // the old file is as it was
  NotSynced,  // the new text is in place, but the folder could not be synced: a power cut may undo it
  Done,
};
// Whatever happens meanwhile, the file afterwards holds either all of the old text or all of the new. Each
// write drafts into a new file, NAME.PROCESS.COUNT.tmp, so that writers never meet in each other's drafts, and
// nothing left under any name blocks the next write. A failed folder sync is logged as a warning.
Outcome Replace(const std::filesystem::path& path, std::string_view text);
// Removes the drafts of these files, named as they are in the folder, that writers which are gone left there:
// those of processes that have ended, the old-style FILE.tmp, and any under this process's own number, so it
// must come before this process writes there. Those of other live processes are theirs, and nothing else in
// the folder is touched: it is the player's too.
void ClearDeadDrafts(const std::filesystem::path& folder, std::span<const std::string_view> files);
void Delete(const std::filesystem::path& path);  // a missing file is no failure
// Renames the file over whatever file stands at `to`. It writes nothing of the file again, but the folder may
// still need room for the new name, and say that the disk is full.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves an unreadable file to NAME.damaged, its place aside, and logs that. It never throws.
void SetAside(const std::filesystem::path& path);
std::filesystem::path PlaceAside(const std::filesystem::path& path);

// Why a write failed, in the terms of what a player could do about it.
enum class Fault { Unknown, Full, ReadOnly, NotAllowed, InTheWay };
// From the system's error that the failure carries, if it carries one.
Fault FaultOf(const std::exception& failure);
Fault FaultOf(const std::error_code& error);
// As the end of a sentence, such as "the disk is full"; empty when Unknown.
std::string_view Describe(Fault fault);

// Lets a test interrupt Replace: it is called after each step, and may throw or end the process. Thrown after
// Renamed, it stands for a folder that cannot be synced.
enum class ReplaceStep { Opened, Written, Synced, Renamed };
inline std::function<void(ReplaceStep)> AfterReplaceStep;

}  // namespace odds::Files
