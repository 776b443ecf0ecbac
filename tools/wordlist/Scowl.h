// Reads SCOWL, which decides what is a word. It grades words by "size": the smaller, the commoner.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace odds::wordlist {

inline constexpr int kEverydaySize = 35;
inline constexpr int kLargestSize = 80;

struct Scowl {
  // Lower-case words of any length, without their accents, and the size of each.
  std::map<std::string, int> Sizes;
  // Well-known capitalised words, in lower case.
  std::set<std::string> Names;
};

Scowl ReadScowl(const std::filesystem::path& folder);

}  // namespace odds::wordlist
