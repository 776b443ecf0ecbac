// Plays a script against the real game, without a window, and prints the log.
#include <fstream>
#include <iostream>
#include <span>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "scenes/Launch.h"

namespace odds {
namespace {

constexpr const char* kUsage =
    "usage: drive [--phone] [--seed N] [--size WxH] --data DIR SCRIPT\n"
    "SCRIPT is a file, or - for the standard input, with one command a line:\n"
    "  click NAME, hover NAME, hold NAME, drag NAME NAME, type TEXT, wait SECONDS, shot FILE.png, list,\n"
    "  key Return|Space|Backspace|Tab|BackQuote|Up|Right|1..9";

struct Request {
  // The address is a macro that the build has to define.
  Driver::Options Options{.CommunityUrl = ODDS_COMMUNITY_URL};
  std::string Script;
};

Request ReadArguments(std::span<char*> arguments) {
  Request request;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // An option without its value matches no branch below that reads one, and so ends in the usage
    // text.
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--phone") {
      request.Options.Phone = true;
    } else if (argument == "--seed" && hasValue) {
      request.Options.Seed = NumberIn<uint64_t>(arguments[++i]);
    } else if (argument == "--size" && hasValue) {
      request.Options.ScreenSize = SizeIn(arguments[++i]);
    } else if (argument == "--data" && hasValue) {
      request.Options.DataFolder = arguments[++i];
    } else if (!argument.starts_with("--") && request.Script.empty()) {
      request.Script = argument;
    } else {
      throw DriveError(kUsage);
    }
  }
  // The folder is required here, so the driver never makes a temporary one for this tool.
  if (request.Script.empty() || request.Options.DataFolder.empty()) throw DriveError(kUsage);
  return request;
}

void Drive(const Request& request) {
  std::ifstream file;
  if (request.Script != "-") file.open(request.Script);
  // A stream that was never opened is not in a failed state, so "-" passes this check, and is_open
  // below then chooses the standard input.
  if (!file) throw DriveError("Cannot read " + request.Script);
  // Set up before the driver, whose constructor already launches the game, so that lines logged
  // during the launch are printed too. Each line is flushed, so the log is complete up to the
  // point of a crash.
  const Log::Sink sink([](Log::Severity severity, std::string_view line) {
    std::cout << Log::PrefixOf(severity) << line << std::endl;
  });
  // Declared before the driver and so destroyed after it: the hold lasts until the game has shut
  // down.
  const DataFolderHold hold(request.Options.DataFolder, DataFiles());
  Driver driver(request.Options);
  RunScript(driver, file.is_open() ? file : std::cin, std::cout);
}

}  // namespace
}  // namespace odds

int main(int count, char** arguments) {
  try {
    odds::Drive(odds::ReadArguments({arguments, static_cast<size_t>(count)}));
  } catch (const std::exception& error) {
    // Wrong arguments, a failed command and a failed launch all end here, with the message kept
    // apart from the log and an exit code of 1.
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
  }
}
