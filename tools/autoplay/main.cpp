// Plays whole runs of the game by itself, and says how they went.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <optional>
#include <span>

#include "autoplay/Playthrough.h"

// A sanitizer's report then ends in a signal too, and so with the seed.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace odds {
namespace {

constexpr const char* kUsage =
    "usage: autoplay [--phone] [--chaos] [--tray NAME] [--tier NAME] [--shot FILE.png] --seed N --runs N\n";

struct Request {
  // The plan of the first run. Later ones differ only in the seed, which goes up by one each time.
  RunPlan First;
  // Zero stands for an option that was not given, and ReadRequest refuses it.
  uint64_t Runs = 0;
};

// The whole text has to be a number: "12x", "-1" and an empty text all fail.
bool ReadNumber(std::string_view text, uint64_t& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

// Writes the name even when it is refused, which does no harm as ReadRequest then gives up the
// whole request.
bool ReadTray(std::string_view name, std::string& tray) {
  tray = name;
  return name == "Starter" || name == "Volt" || name == "Checkerboard";
}

bool ReadTier(std::string_view name, DifficultyTier& tier) {
  const auto* found = std::ranges::find(kDifficultyTiers, name, [](DifficultyTier t) { return NameOf(t); });
  if (found == std::end(kDifficultyTiers)) return false;
  tier = *found;
  return true;
}

// False for an unknown option as well as for a bad value; both lead to the usage text.
bool ReadOption(std::string_view option, std::string_view value, Request& request) {
  if (option == "--seed") return ReadNumber(value, request.First.Seed);
  if (option == "--runs") return ReadNumber(value, request.Runs);
  if (option == "--tray") return ReadTray(value, request.First.Tray);
  if (option == "--tier") return ReadTier(value, request.First.Tier);
  if (option != "--shot") return false;
  request.First.FailureShot = value;
  return true;
}

std::optional<Request> ReadRequest(std::span<char*> arguments) {
  Request request;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--phone") {
      request.First.Phone = true;
    } else if (option == "--chaos") {
      request.First.Chaos = true;
    } else if (i + 1 < arguments.size() && ReadOption(option, arguments[i + 1], request)) {
      // Steps over the value that ReadOption has just used.
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return request.Runs > 0 ? std::optional(request) : std::nullopt;
}

// Repeats a single run out of a series, so it gives that run's own seed and a count of 1.
std::string CommandFor(const RunPlan& plan) {
  return fmt::format("autoplay{}{} --tray {} --tier {} --seed {} --runs 1", plan.Phone ? " --phone" : "",
                     plan.Chaos ? " --chaos" : "", plan.Tray, NameOf(plan.Tier), plan.Seed);
}

// Filled before each run, because formatting or allocating inside a signal handler is not allowed;
// the handler only writes it out. It is global as a handler receives nothing but the signal
// number.
std::string lastWords;

void ReportCrash(int signal) {
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, lastWords.data(), lastWords.size());
  // With the default action back in place, raising the signal again ends the process by that
  // signal, so the caller sees a crash and not a normal exit.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

int Play(const Request& request) {
  using enum RunResult::Ending;
  std::signal(SIGABRT, ReportCrash);
#ifndef __SANITIZE_ADDRESS__
  // Left out under the address sanitizer, which reports these faults itself and then aborts, so
  // SIGABRT still brings the command.
  for (const int signal : {SIGSEGV, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, ReportCrash);
#endif

  std::multiset<RunResult::Ending> endings;
  // Indexed by FurthestBoard from 0 to 3, while the report counts boards from 1.
  std::array<int, 4> endedOnBoard{};
  std::set<std::string> met;
  // Each run adds one ending, so their number counts the runs: seed 7 with 3 runs plays 7, 8 and
  // 9.
  for (RunPlan plan = request.First; endings.size() < request.Runs; ++plan.Seed) {
    lastWords = fmt::format("CRASHED: {}\n", CommandFor(plan));
    RunResult result = PlayThrough(plan);
    if (result.How == Failed) fmt::print("FAILED: {}\n  {}\n", CommandFor(plan), result.Failure);
    // The crash handler writes past the stdio buffer, so text still held there would be lost if
    // the next run crashed.
    std::fflush(stdout);
    endings.insert(result.How);
    ++endedOnBoard.at(result.FurthestBoard);
    met.merge(result.Met);
  }

  fmt::print("met: {}\n", fmt::join(met, ", "));
  fmt::print("ended on boards 1 to 4: {}; lost to a hand without a word: {}\n", fmt::join(endedOnBoard, " "),
             endings.count(DeadHand));
  // A dead hand counts as lost here, so won, lost and failed add up to the runs.
  fmt::print("runs={} won={} lost={} failed={}\n", endings.size(), endings.count(Won),
             endings.count(Lost) + endings.count(DeadHand), endings.count(Failed));
  // Lost runs are a normal result; only a failed one makes the exit status 1. Wrong usage gives 2.
  return endings.contains(Failed) ? 1 : 0;
}

}  // namespace
}  // namespace odds

int main(int count, char** arguments) {
  if (const auto request = odds::ReadRequest(std::span(arguments, count).subspan(1)))
    return odds::Play(*request);
  fmt::print(stderr, odds::kUsage);
  return 2;
}
