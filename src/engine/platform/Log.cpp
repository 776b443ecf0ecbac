/*
 * Sinks enter a shared list when constructed and leave it when destroyed; Write passes each line
 * to those whose lowest severity it reaches.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <optional>

namespace odds::Log {
namespace {

std::vector<Sink*> sinks;

}  // namespace

Sink::Sink(Writer writer, Severity lowest) : _writer(std::move(writer)), _lowest(lowest) {
  sinks.push_back(this);
}

Sink::~Sink() { std::erase(sinks, this); }

Capture::Capture(Severity lowest)
    : _sink(
          [this](Severity severity, std::string_view line) {
            // An error is kept in both lists.
            Lines.emplace_back(line);
            if (severity == Severity::Error) Errors.emplace_back(line);
          },
          lowest) {}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int Capture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      Lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void Write(Severity severity, fmt::string_view format, fmt::format_args args) {
  std::optional<std::string> line;
  for (const Sink* sink : sinks) {
    if (severity < sink->_lowest) continue;
    // Formatted for the first sink that wants it, then reused.
    if (!line) line = fmt::vformat(format, args);
    sink->_writer(severity, *line);
  }
}

}  // namespace odds::Log
