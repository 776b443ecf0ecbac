// The log. Lines go to whichever sinks are attached; with none they cost next to nothing.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace odds::Log {

enum class Severity { Info, Warning, Error };

// What stands before a line when it is written out.
constexpr std::string_view PrefixOf(Severity severity) {
  return severity == Severity::Error ? "Error: " : severity == Severity::Warning ? "Warning: " : "";
}

// Hears every line from `lowest` up for as long as it lives.
class Sink {
 public:
  using Writer = std::function<void(Severity, std::string_view)>;
  explicit Sink(Writer writer, Severity lowest = Severity::Info);
  ~Sink();
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

 private:
  friend void Write(Severity severity, fmt::string_view format, fmt::format_args args);
  Writer _writer;
  Severity _lowest;
};

// Keeps the lines, for a test or a tool to look through.
class Capture {
 public:
  explicit Capture(Severity lowest = Severity::Info);
  int Count(std::string_view text) const;
  // NOLINTNEXTLINE(readability-container-contains): this is the function that it suggests
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> Lines;
  std::vector<std::string> Errors;

 private:
  Sink _sink;
};

void Write(Severity severity, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, format, fmt::make_format_args(args...));
}

}  // namespace odds::Log
