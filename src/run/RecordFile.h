// How every saved record reaches the disk and comes back. Nothing here throws: a failure is logged as the
// caller's prefix, the message and the call stack, and play goes on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace odds::RecordFile {

// Hands the file's text to `take`, which throws if it is no good. A file that fails is moved aside, so that
// nothing overwrites it. False for that, and for a file that is not there.
bool Read(const std::filesystem::path& path, std::string_view errorPrefix,
          const std::function<void(const std::string&)>& take);

// Replaces the file by the text that `make` returns. If anything fails, the old file stays whole. A file that
// was replaced although its folder could not be synced is only warned about: it is NotSynced, not Failed.
Files::Outcome Write(const std::filesystem::path& path, std::string_view errorPrefix,
                     const std::function<std::string()>& make);

void Delete(const std::filesystem::path& path);
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace odds::RecordFile
