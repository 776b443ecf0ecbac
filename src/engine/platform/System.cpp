#include "engine/platform/System.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>

// The linker's marks for where the program's code begins and ends.
extern "C" const char __executable_start[], etext[];

namespace odds::System {

std::string LocalTimeStamp() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const long offsetMinutes = std::abs(local.tm_gmtoff) / 60;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.tm_year + 1900,
                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                     now.tv_nsec / 100, local.tm_gmtoff < 0 ? '-' : '+', offsetMinutes / 60,
                     offsetMinutes % 60);
}

// Offsets into the program, which addr2line turns into names: looking them up here would be slow.
std::string StackTrace() {
  std::array<void*, 12> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const auto start = reinterpret_cast<uintptr_t>(__executable_start);
  std::string trace = "at";
  for (int i = 1; i < count; ++i) {
    const auto address = reinterpret_cast<uintptr_t>(frames[i]);
    if (address >= start && address < reinterpret_cast<uintptr_t>(etext)) {
      trace += fmt::format(" {:#x}", address - start);
    }
  }
  return trace;
}

}  // namespace odds::System
