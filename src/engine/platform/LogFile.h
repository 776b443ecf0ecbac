// Writes the log to log.txt in a folder. Each launch, and each time that the file is full, it becomes
// log.old.txt and a new one begins. If it cannot be written, the game goes on without it.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"

namespace odds {

class LogFile {
 public:
  static constexpr size_t kLargestSize = 1 << 20;

  explicit LogFile(std::filesystem::path folder);

 private:
  void BeginAnew();
  void Append(Log::Severity severity, std::string_view line);

  std::filesystem::path _folder;
  std::ofstream _file;
  size_t _size = 0;
  Log::Sink _sink;
};

}  // namespace odds
