// Writes the log to log.txt in a folder. Each launch, and each time that the file is full, it becomes
// log.old.txt and a new one begins. Only a regular file is written, and nothing in its place can hold up the
// start; when there is none to be had, the game says so and goes on without it.
#pragma once

#include <filesystem>

#include "engine/platform/Log.h"

namespace odds {

class LogFile {
 public:
  static constexpr size_t kLargestSize = 1 << 20;

  explicit LogFile(std::filesystem::path folder);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  void BeginAnew();
  void Append(Log::Severity severity, std::string_view line);

  std::filesystem::path _folder;
  int _descriptor = -1;
  size_t _size = 0;
  Log::Sink _sink;
};

}  // namespace odds
