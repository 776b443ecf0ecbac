// What the operating system knows that the game writes down.
#pragma once

#include <string>

namespace odds::System {

std::string LocalTimeStamp();  // 2026-03-01T18:04:05.1234567+01:00
std::string StackTrace();

}  // namespace odds::System
