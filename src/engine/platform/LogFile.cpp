#include "engine/platform/LogFile.h"

namespace odds {

LogFile::LogFile(std::filesystem::path folder)
    : _folder(std::move(folder)), _sink(std::bind_front(&LogFile::Append, this)) {
  BeginAnew();
}

void LogFile::BeginAnew() {
  const std::filesystem::path path = _folder / "log.txt";
  std::error_code ignored;
  std::filesystem::rename(path, _folder / "log.old.txt", ignored);
  _file = std::ofstream(path);
  _size = 0;
}

void LogFile::Append(Log::Severity severity, std::string_view line) {
  const std::string text = fmt::format("{}{}\n", Log::PrefixOf(severity), line);
  if (_size + text.size() > kLargestSize) BeginAnew();
  _size += text.size();
  // The last lines before a crash are the ones that matter.
  _file << text << std::flush;
}

}  // namespace odds
